/*
 * Creates the objective manager and the canvas that shows the objective's text and progress bar.
 * Both objects are made inactive, given their components and fields, and switched on last, so
 * nothing starts half wired; keep SetActive at the end. The manager goes to an AutoBinder and an
 * AutoInjector, the progress controller to an AutoBinder alone.
 */
#include "content/run/ObjectiveUi.h"

#include "content/config/ConfigAssets.h"
#include "content/home/UiBuild.h"
#include "content/run/ObjectiveStyle.h"
#include "content/templates/enemies/HealthBarLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/objectives/ObjectiveProgressController.h"
#include "lib/config/ConfigRegistry.h"

namespace Content {

void BuildObjectiveManager(const Kiv::Config::ConfigRegistry& assets) {
  Engine::GameObject* go = Engine::GameObject::Create("ObjectiveManager", nullptr, false);
  auto* manager = go->AddComponent<Gameplay::ObjectiveManager>();
  manager->objectiveConfigData = &assets.Get<Gameplay::ObjectiveConfigData>("objectives");
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(manager);
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(manager);
  go->SetActive(true);
}

void BuildObjectiveProgress() {
  Engine::GameObject* canvasObject = Engine::GameObject::Create("ObjectiveCanvas", nullptr, false);
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->referenceResolution = ObjectiveStyle::CanvasSize;
  // Expand uses the smaller of the two scales, so 800 x 800 units fit on any shape of screen: 1080
  // x 1920 gives 1080 / 800 = 1.35 and a canvas 800 wide and about 1422 high.
  canvas->screenMatchMode = Engine::ScreenMatchMode::Expand;
  Engine::RectTransform::Of(*canvasObject);
  Engine::RectTransform& root = UiBuild::Node(canvasObject->GetTransform(), "ObjectiveProgress");
  // With anchors and pivot all at the top left, the line reaches from 172 to 228 units below the
  // top, 8 short of KindPosition's 236.
  root.anchorMin = root.anchorMax = root.pivot = {0.0f, 1.0f};
  root.anchoredPosition = ObjectiveStyle::LinePosition;
  root.sizeDelta = ObjectiveStyle::LineSize;
  Engine::Image& back = UiBuild::Panel(root.GetTransform(), "Back", ObjectiveStyle::Back, 12.0f);
  back.Rect().Stretch();
  back.raycastTarget = false;
  Engine::Label& label =
      UiBuild::Text(root.GetTransform(), "", 22.0f, ObjectiveStyle::Text, true, Engine::TextAnchor::MiddleLeft);
  // The label starts 0.45 x 56 = 25.2 units up, clear of the bar, which fills 9 to 21.
  label.Rect().SetAnchors({0.0f, 0.45f}, {1.0f, 1.0f}).SetPosition({12.0f, 0.0f}).SetSize({-24.0f, 0.0f});
  Engine::RectTransform& track = UiBuild::Node(root.GetTransform(), "Bar");
  track.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f}).SetSize({-24.0f, 12.0f});
  track.pivot = {0.5f, 0.0f};
  track.anchoredPosition = {0.0f, 9.0f};
  Engine::Slider& bar = AddHealthSlider(track.GetTransform(), ObjectiveStyle::Fill, 6.0f);
  auto* progress = root.GetGameObject().AddComponent<Gameplay::UI::ObjectiveProgressController>();
  progress->progressBar = &bar;
  progress->descriptionText = &label;
  root.GetGameObject().AddComponent<Kiv::Injection::AutoBinder>()->Add(progress);
  canvasObject->SetActive(true);
}

} // namespace Content
