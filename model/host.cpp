// The host table in force and its installation.
#include "model/host.h"

AppHost Host;

void InstallAppHost(const AppHost& table) { Host = table; }

void ResetAppHost() { Host = AppHost{}; }
