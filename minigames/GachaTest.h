#pragma once
// What the capsule gacha tells the purchase log: whether the current collection or dress-up draw
// is paid by a ticket instead of currency.

class GachaTest {
 public:
  static inline bool TicketUseCollection = false;
  static inline bool TicketUseDress = false;

  // Asks the server for the shared prize table ("/user/loadGaccaList"); the app-wide manager calls
  // it once per run as the last step of its start-up. The capsule gacha that reads the reply is
  // not part of this build yet, so the reply is only logged.
  static void LoadCollectionRoulette();

  static void ResetStatics() {
    TicketUseCollection = false;
    TicketUseDress = false;
  }
};
