#include "screens/coin_exchange.h"

void UpdateCoinExchange() {}
