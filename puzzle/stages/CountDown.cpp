/*
 * Drains a sprite by the frame time, lowers the number each time it empties and sends the messages
 * when the number reaches 0.
 */
#include "puzzle/stages/CountDown.h"

#include "engine/Time.h"

void CountDown::Init() {
  gameObject()->SetActive(true);
  numberCurrent = numberStart;
  ShowNumber();
}

void CountDown::End() { gameObject()->SetActive(false); }

void CountDown::ShowNumber() {
  if (ui::Sprite* number = numberSprite.get()) number->SetSpriteName("num_" + std::to_string(numberCurrent));
}

void CountDown::Update() {
  ui::Sprite* back = backSprite.get();
  if (back == nullptr) return;
  const bool waiting = frontObject && frontObject->activeSelf();
  if (!waiting && countDownFlag) back->SetFillAmount(back->fillAmount() - engine::Time::deltaTime());
  if (back->fillAmount() > 0) return;
  back->SetFillAmount(1);
  --numberCurrent;
  ShowNumber();
  // A full fill of 1 lasts one second, so a start of 3 sends after about three. Only exactly 0
  // sends, so numberStart has to be at least 1.
  if (numberCurrent != 0) return;
  // Number and fill are settled before sending, so a receiver can call Init to start over.
  for (const SendObject& send : sendObjects) {
    if (engine::GameObject* target = send.sendObject.get()) target->SendMessage(send.methodName, send.stringParam);
  }
}

const engine::MessageTable& CountDown::Messages() const {
  static const engine::MessageTable table(
      {{"Init", &CountDown::Init}, {"End", &CountDown::End}, {"CountDownStop", &CountDown::CountDownStop}},
      engine::Component::Messages());
  return table;
}
