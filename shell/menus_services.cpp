// The services the menus read of subsystems not built yet.
#include "shell/menus_services.h"

MenuServices MenuLinks = {};
