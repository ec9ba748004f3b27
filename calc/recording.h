#pragma once
// Everything of the recording calculation, in namespace calc.

#include "calc/calculation.h"
#include "calc/camera_rates.h"
#include "calc/errors.h"
#include "calc/float_environment.h"
#include "calc/number_text.h"
#include "calc/rate_plan.h"
#include "calc/settings.h"
#include "calc/storage.h"
