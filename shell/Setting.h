#pragma once
// The settings window. Its static IsOnline offers the device-change and account-deletion rows; the
// remote settings set it when they carry the contact setting.

class Setting {
 public:
  static bool IsOnline;

  static void Reset();
};
