#include "rename_plan.h"
