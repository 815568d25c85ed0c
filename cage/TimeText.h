#pragma once
// Remaining times as the cage shows them: whole hours, minutes and seconds, each taken modulo 60
// and written with two digits, joined by ":".

#include <string>

namespace cagetext {

std::string HoursMinutesSeconds(float seconds);

}  // namespace cagetext
