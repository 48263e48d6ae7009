#pragma once

#include <functional>
#include <string>

namespace quillmart {

/// Sells products for money.
class AppStore {
 public:
  struct Product {
    std::string id;     ///< Its id in the store's catalogue.
    std::string title;  ///< For the store to show.
  };

  virtual ~AppStore() = default;

  /// Empty for a product that the catalogue lacks.
  virtual std::string PriceText(const std::string& productId) const = 0;
  /// Answers once, on a later frame. What was paid for must be granted even if the asking scene has gone.
  virtual void Purchase(const Product& product, std::function<void(bool paid)> done) = 0;
};

}  // namespace quillmart
