// The item-obtained screen: the item a chest gave, over the frozen field.
#pragma once

// Scene ItemObtained. Not built yet.
void UpdateItemObtained();
