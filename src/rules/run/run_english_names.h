// The English names of cards and hats that the usage events carry, from the settings'
// English catalogues.
#pragma once

#include <string>

std::string english_card_name(const std::string& card_key);
std::string english_hat_name(const std::string& hat_key);
