#pragma once
// The support mail's switch and address. The remote settings switch the contact on and give the
// address; until then the contact stays off.

#include <string>

class ContactManager {
 public:
  static bool ContactFlag;
  static std::string MAIL_ADRESS;

  static void Reset();
};
