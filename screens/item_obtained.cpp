#include "screens/item_obtained.h"

void UpdateItemObtained() {}
