// The screens the field opens without changing scene by itself.
#pragma once

// The blocking slide-in of the status menu; ends in scene StatusMenu.
void OpenStatusMenu();
// Leaving the status menu: measures the pause and returns to the field.
void CloseStatusMenu();
// One frame of the coin exchange overlay while eventState.exchangeOpen is 1.
void UpdateCoinExchange();
