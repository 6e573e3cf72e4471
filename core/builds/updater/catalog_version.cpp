#include "core/files/catalog_layout.h"

const int16_t kNewestCatalogVersion = 2;
