#pragma once
// The forms of TVPVUE and TVFVUE on the shared record: NOM, M, YRS, then
// payments 1 to N = M x YRS (at most 50) in; the value for payments at the
// end and at the beginning of the periods out.

#include "kernel/dialogue/form.hpp"
#include "time_value/payment_stream/payment_stream.hpp"

namespace koba {

struct StreamDialogue {
  TimeValueState& state;
  StreamResult result{};  // the last value found, as shown and printed
};

Form streamValueForm(Session& session, StreamDialogue& dialogue, StreamValue which);

}  // namespace koba
