#pragma once
// A native dialog described by scene settings and shown through the dialog manager: setting
// `open` opens it at the next chance (when the component starts, whenever it is enabled, and once
// per frame), and with `autoClose` set the first disabling or the destruction closes every native
// dialog. Without a dialog manager in the scene the request is logged and skipped.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "toolkit/android/bridgeplugin/DialogManager.h"
#include "toolkit/android/bridgeplugin/R.h"

namespace Quillmarsh::Android::Dialog {

class SimpleDialog : public engine::Component {
 public:
  void Start() override { CheckOpen(); }
  void OnEnable() override { CheckOpen(); }
  void Update() override { CheckOpen(); }
  void OnDisable() override { CheckAutoClose(); }
  void OnDestroy() override { CheckAutoClose(); }

  // Opens the dialog the fields describe through the scene's dialog manager.
  void Open();
  static void Open(DialogManager* instance, const std::string& title, const std::string& text,
                   const std::string& positiveText, engine::GameObject* positiveGameObject,
                   const std::string& positiveMethod, const std::string& neutralText,
                   engine::GameObject* neutralGameObject, const std::string& neutralMethod,
                   const std::string& negativeText, engine::GameObject* negativeGameObject,
                   const std::string& negativeMethod, const std::string& icon, const std::string& parameter);
  void Close() { Close(DialogManager::Instance()); }
  static void Close(DialogManager* instance);
  void CloseAll() { CloseAll(DialogManager::Instance()); }
  static void CloseAll(DialogManager* instance);

  bool open = false;
  bool autoClose = false;
  std::string title;
  std::string text;
  std::string positiveText;
  engine::Ref<engine::GameObject> positiveGameObject;
  std::string positiveMethod;
  std::string neutralText;
  engine::Ref<engine::GameObject> neutralGameObject;
  std::string neutralMethod;
  std::string negativeText;
  engine::Ref<engine::GameObject> negativeGameObject;
  std::string negativeMethod;
  Quillmarsh::Android::R::drawable icon = Quillmarsh::Android::R::drawable::ic_dialog_alert;
  std::string parameter;

 protected:
  // If `open` is set: clear it and Open().
  void CheckOpen();

 private:
  void CheckAutoClose();
};

}  // namespace Quillmarsh::Android::Dialog
