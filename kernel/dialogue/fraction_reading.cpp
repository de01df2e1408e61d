/*
 * Builds a callback that compares a field's current value with a limit and writes or clears the
 * message about how it is read.
 */
#include "kernel/dialogue/fraction_reading.hpp"

#include <memory>

#include "engine_contract/trim_blanks.hpp"
#include "kernel/engine_link/number_text.hpp"

namespace koba {

std::function<void()> fractionReading(EngineLink& link, const double& value, FractionReading reading) {
  // Copies of the returned function share this flag. The link and value are held by reference and
  // must outlive them.
  auto shown = std::make_shared<bool>(false);
  return [&link, &value, reading = std::move(reading), shown] {
    if (value > reading.readsAsPercentAbove) {
      link.message(reading.what + " IS A FRACTION: " + std::string(trimBlanks(valueText(value))) + " MEANS " +
                   std::string(trimBlanks(valueText(value * 100))) + " %" + reading.per);
      *shown = true;
    } else if (*shown) {
      // Blanks the line only after this callback wrote to it, so other messages are not wiped by
      // an ordinary value.
      link.message(" ");
      *shown = false;
    }
  };
}

}  // namespace koba
