#pragma once
// What the capsule gacha tells the purchase log: whether the current collection or dress-up draw
// is paid by a ticket instead of currency.

class GachaTest {
 public:
  static inline bool TicketUseCollection = false;
  static inline bool TicketUseDress = false;

  static void ResetStatics() {
    TicketUseCollection = false;
    TicketUseDress = false;
  }
};
