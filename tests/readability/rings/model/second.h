// The other half of the ring of first.h.
#pragma once

int SecondValue();
