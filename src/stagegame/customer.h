#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class DropItemCollector;
class StreamingAssetsImageLoder;

/// A customer of the stage game, who takes a seat, waits ten seconds for a toy and pays if one comes.
class Customer : public Component {
 public:
  /// What every customer needs of the floor.
  struct Surroundings {
    Ui& ui;
    StreamingAssetsImageLoder& spriteLoader;
    DropItemCollector& dropItemCollector;
  };

  Customer(Node& node, const Surroundings& surroundings);

  void SetCustomerTurn() { isCustomerTurn = true; }
  void TwoSeatMove() { MoveUp(2); }
  void OneSeatMove() { MoveUp(1); }
  /// Hands over a toy. False unless it is this customer's turn and they have neither had one nor given up.
  bool GetToyProduct(const DtToy& toy);
  void GetOut();
  /// Where on the canvas the customer stands, or is about to.
  Vec2 Seat() const { return node.Parent()->WorldTransform().Apply({seatX, node.position.y}); }

  Signal<> paid;
  Signal<> leaving;
  Signal<> gone;

 private:
  void MoveUp(int seats);
  void Walk(int seats);
  Routine Bob(int plays);
  Routine RemainCount();
  Routine PayGold();

  Surroundings surroundings;
  const DtCustomerResource& _dtCustomerResource;
  Image& image;
  Slider& remaintimeSlider;
  float seatX;
  Job bobbing;
  Job patience;
  bool isCustomerTurn = false;
  bool isPaying = false;
  bool getOutFlag = false;
};

}  // namespace quillmart
