#pragma once
// What the engine shows: the screen last shown with USE together with the
// parts MERGE added to it, and the pop-ups OPEN put over it, each with the
// contents of its fields. Closing a pop-up uncovers the layer beneath as it
// was, because every layer keeps its own contents.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_value.hpp"
#include "engine/screens/screen_library.hpp"

namespace koba::engine {

struct PlacedField {
  const screens::Field* field = nullptr;
  std::vector<FieldValue> values;  // one per element
};

struct Layer {
  const screens::Screen* screen = nullptr;
  std::vector<const screens::Screen*> parts;
  std::vector<PlacedField> fields;

  // The screen's name with the parts merged into it: "RISK2.AID+CPM3NXTC.AID".
  std::string name() const;
};

class ScreenStack {
 public:
  void use(const screens::Screen& screen);
  void merge(const screens::Screen& part);
  void open(const screens::Screen& popup);
  // Closes the topmost pop-up (or the topmost one of that name); false when
  // no such pop-up is open.
  bool close(std::optional<std::string_view> popupName);

  bool empty() const { return layers_.empty(); }
  const std::vector<Layer>& layers() const { return layers_; }
  const Layer& top() const { return layers_.back(); }

  // The field of that name, looked for from the topmost layer down.
  PlacedField* find(std::string_view fieldName);

 private:
  static void addFields(Layer& layer, const screens::Screen& screen);

  std::vector<Layer> layers_;
};

}  // namespace koba::engine
