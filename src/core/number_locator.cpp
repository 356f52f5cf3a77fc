#include "number_locator.h"
