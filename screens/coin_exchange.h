// The coin exchange, run over the field while an event keeps it open.
#pragma once

// One frame of the exchange while eventState.exchangeOpen is 1. Not built
// yet.
void UpdateCoinExchange();
