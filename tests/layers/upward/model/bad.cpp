// A model file that reaches up into the shell: the layer check refuses it.
#include "shell/top.h"
