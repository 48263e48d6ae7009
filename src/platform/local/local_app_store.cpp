/*
 * Sells from a fixed price list. A purchase is put to the listeners of `asked`, and their yes or
 * no reaches `done` only after it is combined with the catalogue check and `fails`.
 */
#include "platform/local/local_app_store.h"

namespace quillmart {
namespace {

constexpr std::pair<std::string_view, const char*> kCatalogue[] = {
    {"quillmart.chocolate_1", "$0.99"},   {"quillmart.chocolate_2", "$2.99"},
    {"quillmart.chocolate_3", "$5.99"},   {"quillmart.chocolate_4", "$11.99"},
    {"quillmart.chocolate_5", "$24.99"},  {"quillmart.chocolate_6", "$49.99"},
    {"quillmart.package_small", "$3.99"}, {"quillmart.package_big", "$8.99"},
};

}  // namespace

std::string LocalAppStore::PriceText(const std::string& productId) const {
  for (const auto& [id, price] : kCatalogue) {
    if (id == productId) return price;
  }
  return {};
}

void LocalAppStore::Purchase(const Product& product, std::function<void(bool)> done) {
  // `listed` is settled when the purchase is asked, but `fails` when the player replies. A product
  // outside the catalogue is still asked about, then reported as unpaid even if confirmed.
  asked.Emit(product, [this, listed = !PriceText(product.id).empty(), done](bool confirmed) {
    const Action report = [done, paid = confirmed && listed && !fails] { done(paid); };
    // In the frame of the confirmation, so that no kill can come between the two.
    if (latency == 0s) return report();
    Answer(report);
  });
}

}  // namespace quillmart
