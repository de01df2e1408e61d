/*
 * Builds the time value menu and runs its loop until that returns. The form items build their form
 * anew when chosen, while the loan and number-of-periods items enter runners of their own. What
 * must carry over between choices therefore lives outside the forms, in the caller's state and in
 * the two dialogue objects made here.
 */
#include "programs/time_value_menu/time_value_menu.hpp"

#include "kernel/dialogue/menu_loop.hpp"
#include "kernel/dialogue/session.hpp"
#include "time_value/annuity/annuity_form.hpp"
#include "time_value/growth_rate/growth_rate_form.hpp"
#include "time_value/loan/loan_form.hpp"
#include "time_value/number_of_periods/number_of_periods_form.hpp"
#include "time_value/payment_stream/payment_stream_form.hpp"
#include "time_value/single_sum/single_sum_form.hpp"

namespace koba {
namespace {

// The annuity kind is captured by value because this parameter is gone by the time the item is
// chosen; the session and state are the caller's and outlive the menu.
MenuItem annuityItem(Session& session, TimeValueState& state, int number, Annuity annuity) {
  return {number, [&session, &state, annuity] { runForm(session, annuityForm(session, state, annuity)); }};
}

}  // namespace

void runTimeValueMenu(Session& session, TimeValueState& state) {
  GrowthRateDialogue growth{.record = growthRateRecord(state), .clear = [&state] { clearTimeValues(state); }};
  // Items 12 and 13 share this one object. The menu's actions hold it and the growth dialogue by
  // reference, so both must stay in scope until the loop below has returned.
  StreamDialogue stream{.state = state};
  const Menu menu{
      .screen = "TVMENU2.AID",
      .items =
          {
              {1, [&] { runForm(session, singleSumForm(session, state, SingleSum::FutureValue)); }},
              {2, [&] { runForm(session, singleSumForm(session, state, SingleSum::PresentValue)); }},
              annuityItem(session, state, 3, Annuity::FutureOrdinary),
              annuityItem(session, state, 4, Annuity::FutureDue),
              annuityItem(session, state, 5, Annuity::PresentOrdinary),
              annuityItem(session, state, 6, Annuity::PresentDue),
              annuityItem(session, state, 7, Annuity::PaymentOrdinary),
              annuityItem(session, state, 8, Annuity::PaymentDue),
              {9, [&] { runLoanCalculator(session, state); }},
              {10, [&] { runForm(session, growthRateForm(session, growth)); }},
              {11, [&] { runNumberOfPeriodsMenu(session, state); }},
              {12, [&] { runForm(session, streamValueForm(session, stream, StreamValue::Future)); }},
              {13, [&] { runForm(session, streamValueForm(session, stream, StreamValue::Present)); }},
          },
      .itemNumbers = ItemNumbers::Nearest,
  };
  runMenuLoop(session, menu);
}

}  // namespace koba
