/*
 * Fills the workshop screen with the warehouse, the machines and the delivery yard. The order
 * follows the references: the machines take the warehouse's node, and the delivery popup takes
 * both the delivery manager and the country picker, so those must be made first.
 */
#include "scenes/store/store_scene.h"
#include "store/production/delivery_toy_popup.h"
#include "store/production/storage_manager.h"
#include "store/production/toy_machine_manager.h"

namespace quillmart {

void StoreScene::AddProduction() {
  constexpr TextId kDestination{105045};
  Node& screen = layout.workshop;
  AddBackdrop(screen, "workshop/backdrop");

  Node& warehouse = screen.AddChild("warehouse", FromTopLeft({470, 2055}), StorageManager::kSize);
  warehouse.Add<StorageManager>(ui, player, layout.popups);
  screen.AddChild("machines").Add<ToyMachineManager>(ui, player, progress, layout.popups, warehouse);

  auto& delivery = screen.AddChild("yard").Add<DeliveryManager>(ui, player);
  auto& destinations = layout.popups.AddChild("destination_popup").Add<CountryPicker>(ui, kDestination);
  layout.popups.AddChild("delivery_popup")
      .Add<DeliveryToyPopup>(ui, player, progress, delivery, destinations);
}

}  // namespace quillmart
