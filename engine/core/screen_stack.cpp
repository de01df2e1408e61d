/*
 * Keeps the shown layers in a vector, the base screen first and pop-ups after it, each with its
 * own field values. Using a screen drops all layers and starts again, while opening one adds a
 * layer on top. Screens and fields are held by pointer, so they must outlive the stack's use of
 * them.
 */
#include "engine/core/screen_stack.hpp"

#include <algorithm>

namespace koba::engine {

std::string Layer::name() const {
  std::string result = screen->name;
  for (const auto* part : parts) result += "+" + part->name;
  return result;
}

void ScreenStack::addFields(Layer& layer, const screens::Screen& screen) {
  for (const auto& field : screen.fields) {
    // A part may bring a field the screen already has; the part's one is the
    // one addressed from then on, so it goes first.
    layer.fields.insert(
        layer.fields.begin(),
        PlacedField{&field, std::vector<FieldValue>(static_cast<std::size_t>(field.elementCount()))});
  }
}

void ScreenStack::use(const screens::Screen& screen) {
  layers_.clear();
  layers_.push_back(Layer{&screen, {}, {}});
  addFields(layers_.back(), screen);
}

void ScreenStack::merge(const screens::Screen& part) {
  // The part joins the topmost layer, a pop-up if one is open; there must be a layer, as back() on
  // an empty vector is undefined.
  layers_.back().parts.push_back(&part);
  addFields(layers_.back(), part);
}

void ScreenStack::open(const screens::Screen& popup) {
  layers_.push_back(Layer{&popup, {}, {}});
  addFields(layers_.back(), popup);
}

bool ScreenStack::close(std::optional<std::string_view> popupName) {
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    // The search ends at the first layer that is not a pop-up, so the base screen is never closed.
    if (layer->screen->kind != screens::ScreenKind::Popup) break;
    if (!popupName || layer->screen->name == *popupName) {
      // A reverse iterator's base() is one element further on, so the next one's base() is this
      // layer.
      layers_.erase(std::next(layer).base());
      return true;
    }
  }
  return false;
}

// The pointer holds only until layers or their fields are added or removed, as that may move the
// values.
PlacedField* ScreenStack::find(std::string_view fieldName) {
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    const auto found =
        std::find_if(layer->fields.begin(), layer->fields.end(),
                     [&](const PlacedField& placed) { return placed.field->name == fieldName; });
    if (found != layer->fields.end()) return &*found;
  }
  return nullptr;
}

}  // namespace koba::engine
