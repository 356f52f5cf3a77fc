#include "platform/index_file.h"
