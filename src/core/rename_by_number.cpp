#include "rename_by_number.h"
