// The shell header the model file above must not include.
#pragma once
