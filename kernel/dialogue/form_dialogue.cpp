// The field dialogue: one FieldStep after another over a form's table. A
// reply is handled in a fixed order: ESC, then the value is stored (and the
// field's afterStore runs), then the field's checks, then a key the field or
// row column gives its own meaning, then one the whole form does, then the
// common key table.

#include <algorithm>

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/form_position.hpp"
#include "kernel/dialogue/held_values.hpp"
#include "kernel/dialogue/session.hpp"

namespace koba {
namespace {

// The parts of one position that a FieldStep needs.
struct StepTarget {
  std::string_view name;
  std::optional<Element> element;
  double* number = nullptr;
  std::string* text = nullptr;
  StoreConversion storeAs = nullptr;
  const std::vector<FieldCheck>* checks = nullptr;
  const std::vector<KeyOverride>* keyOverrides = nullptr;
};

StepTarget targetAt(const Form& form, const FormPosition& at) {
  if (const auto* field = std::get_if<FormField>(&form.items[at.item])) {
    return {field->name,    field->element, field->number,       field->text,
            field->storeAs, &field->checks, &field->keyOverrides};
  }
  const RowColumn& column = std::get<RowBlock>(form.items[at.item]).columns[at.column];
  return {column.name,
          element(at.row),
          &column.elements[static_cast<std::size_t>(at.row - 1)],
          nullptr,
          column.storeAs,
          &column.checks,
          &column.keyOverrides};
}

FieldReply ask(EngineLink& link, const StepTarget& target) {
  if (target.text) return link.inputText(target.name);
  if (target.element) return link.input(target.name, *target.element);
  return link.input(target.name);
}

void store(const StepTarget& target, const FieldReply& reply) {
  if (target.text) {
    *target.text = reply.text;
  } else if (target.number) {
    *target.number = target.storeAs ? target.storeAs(reply.number) : reply.number;
  }
}

bool declares(std::string_view exitKeys, Key key) {
  const std::string entry = std::string(keyName(key)) + "=";
  return exitKeys.find(entry) != std::string_view::npos;
}

const KeyOverride* overrideFor(const std::vector<KeyOverride>& overrides, Key key) {
  const auto own =
      std::find_if(overrides.begin(), overrides.end(), [key](const KeyOverride& o) { return o.key == key; });
  return own == overrides.end() ? nullptr : &*own;
}

const FieldCheck* firstFailedCheck(const std::vector<FieldCheck>& checks, Key key) {
  const auto failed = std::find_if(checks.begin(), checks.end(), [key](const FieldCheck& check) {
    return (key != Key::Fk5 || check.refusesClear) && !check.passes();
  });
  return failed == checks.end() ? nullptr : &*failed;
}

class FormDialogue {
 public:
  FormDialogue(Session& session, const Form& form) : session_(session), link_(session.link()), form_(form) {}

  PageExit run() {
    for (;;) {
      show();
      if (const auto exit = fieldSteps()) return *exit;
    }
  }

 private:
  // What follows one FieldStep: the next field, the form shown again, or the form left.
  enum class Flow { NextStep, ShowAgain, Exit };

  void show() {
    if (form_.exitFirst) link_.exitKeys(form_.exitKeys);
    link_.use(form_.screen);
    for (const std::string& part : form_.merges) link_.merge(part);
    if (!form_.exitFirst) link_.exitKeys(form_.exitKeys);
    showHeldValues(link_, form_);
    if (form_.onShow) form_.onShow();
  }

  // Runs FieldSteps until the form is left (an exit) or must be shown again (nothing).
  std::optional<PageExit> fieldSteps() {
    at_ = arriveAt(firstPositionFrom(form_, 0));
    for (;;) {
      switch (fieldStep()) {
        case Flow::NextStep: continue;
        case Flow::ShowAgain: return std::nullopt;
        case Flow::Exit: return exit_;
      }
    }
  }

  Flow fieldStep() {
    const StepTarget target = targetAt(form_, at_);
    const FieldReply reply = ask(link_, target);
    if (reply.key == Key::Esc) return leave(PageExit::Escape);
    store(target, reply);
    if (const auto* field = std::get_if<FormField>(&form_.items[at_.item]); field && field->afterStore) {
      field->afterStore();
    }

    if (const FieldCheck* failed = firstFailedCheck(*target.checks, reply.key)) {
      // The entry it refuses stays in its field: a result beside it would
      // not be the one it gives.
      refuseResults(session_, form_.calculation, failed->message);
      if (!failed->continueAt.empty()) at_ = arriveAt(positionOfField(form_, failed->continueAt, at_));
      return Flow::NextStep;
    }

    const KeyOverride* own = overrideFor(*target.keyOverrides, reply.key);
    if (!own) own = overrideFor(form_.keyOverrides, reply.key);
    if (own) return follow(own->action({target.name, at_.row, isLastField(form_, at_)}));

    switch (reply.key) {
      case Key::Fk3: compute(); return Flow::NextStep;
      case Key::Fk5:
        if (form_.clear) form_.clear();
        return Flow::ShowAgain;
      case Key::Fk9: report(); return Flow::NextStep;
      case Key::PgDn:
      case Key::PgUp:
        // A page key the form does not declare can only be in force after a
        // pop-up declared it: it acts as RET.
        if (!declares(form_.exitKeys, reply.key)) return follow(Move::LikeRet);
        return follow(reply.key == Key::PgUp ? Move::PageUp : Move::PageDown);
      case Key::Ret: return follow(Move::LikeRet);
      case Key::Tab: return follow(Move::NextField);
      case Key::Esc: break;
    }
    return Flow::NextStep;
  }

  Flow follow(const StepOutcome& outcome) {
    switch (outcome.move) {
      case Move::SameField: return Flow::NextStep;
      case Move::NextField: at_ = moveForward(at_); return Flow::NextStep;
      case Move::LikeRet:
        if (isLastField(form_, at_)) {
          leaveForward(at_);
          compute();
          at_ = arriveAt(firstPositionFrom(form_, 0));
        } else {
          at_ = moveForward(at_);
        }
        return Flow::NextStep;
      case Move::FirstField: at_ = arriveAt(firstPositionFrom(form_, 0)); return Flow::NextStep;
      case Move::ToField: at_ = arriveAt(positionOfField(form_, outcome.field, at_)); return Flow::NextStep;
      case Move::Restart: return Flow::ShowAgain;
      case Move::Leave: return leave(PageExit::Escape);
      case Move::PageDown:
        if (!form_.mayPageDown || form_.mayPageDown()) return leave(PageExit::PageDown);
        at_ =
            arriveAt(form_.refusedPageDownAt.empty() ? firstPositionFrom(form_, 0)
                                                     : positionOfField(form_, form_.refusedPageDownAt, at_));
        return Flow::NextStep;
      case Move::PageUp: return leave(PageExit::PageUp);
      case Move::FirstPage: return leave(PageExit::FirstPage);
    }
    return Flow::NextStep;
  }

  Flow leave(PageExit exit) {
    exit_ = exit;
    return Flow::Exit;
  }

  void compute() {
    if (form_.compute) {
      form_.compute();
    } else {
      computeAndShow(session_, form_.calculation);
    }
  }

  void report() {
    if (form_.report) {
      form_.report();
    } else {
      computeAndPrint(session_, form_.calculation);
    }
  }

  void leaveForward(const FormPosition& at) {
    if (const auto* field = std::get_if<FormField>(&form_.items[at.item])) {
      if (field->onLeaveForward) field->onLeaveForward();
    }
  }

  FormPosition moveForward(const FormPosition& at) {
    leaveForward(at);
    return stepForward(at);
  }

  // The next position; entering a row block shows its row labels.
  FormPosition stepForward(const FormPosition& at) {
    const FormPosition next = nextPosition(form_, at);
    if (next.item != at.item && next.row == 1)
      showRowLabels(link_, std::get<RowBlock>(form_.items[next.item]));
    return arriveAt(next);
  }

  // The position the dialogue settles on from `at`: a field whose askIf does
  // not hold is skipped (after its whenSkipped) for the next one.
  FormPosition arriveAt(const FormPosition& at) {
    const auto* field = std::get_if<FormField>(&form_.items[at.item]);
    if (!field || !field->askIf || field->askIf()) return at;
    if (field->whenSkipped) field->whenSkipped();
    return stepForward(at);
  }

  Session& session_;
  EngineLink& link_;
  const Form& form_;
  FormPosition at_{};
  PageExit exit_ = PageExit::Escape;
};

}  // namespace

PageExit runForm(Session& session, const Form& form) { return FormDialogue(session, form).run(); }

}  // namespace koba
