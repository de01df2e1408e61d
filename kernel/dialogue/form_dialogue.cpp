// The field dialogue: one FieldStep after another over a form's table. The
// keys are looked at in a fixed order: ESC, then the field's checks, then
// any key the field gives its own meaning, then the common key table.

#include <algorithm>

#include "kernel/dialogue/form.hpp"
#include "kernel/dialogue/form_position.hpp"
#include "kernel/dialogue/session.hpp"
#include "kernel/engine_link/number_text.hpp"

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
    return {field->name,     std::nullopt,   field->number,        field->text,
            field->storeAs, &field->checks, &field->keyOverrides};
  }
  const RowColumn& column = std::get<RowBlock>(form.items[at.item]).columns[at.column];
  static const std::vector<KeyOverride> kNoOverrides;
  return {column.name,    element(at.row), &column.elements[static_cast<std::size_t>(at.row - 1)],
          nullptr,        column.storeAs,  &column.checks,
          &kNoOverrides};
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

class FormDialogue {
 public:
  FormDialogue(Session& session, const Form& form) : link_(session.link()), form_(form) {}

  FormExit run() {
    for (;;) {
      show();
      if (const auto exit = fieldSteps()) return *exit;
    }
  }

 private:
  void show() {
    link_.use(form_.screen);
    for (const std::string& part : form_.merges) link_.merge(part);
    link_.exitKeys(form_.exitKeys);
    if (form_.onShow) form_.onShow();
  }

  // Runs FieldSteps until the form is left (an exit) or must be shown again (nothing).
  std::optional<FormExit> fieldSteps() {
    FormPosition at = firstPositionFrom(form_, 0);
    for (;;) {
      const StepTarget target = targetAt(form_, at);
      const FieldReply reply = ask(link_, target);
      if (reply.key == Key::Esc) return FormExit::Escape;
      store(target, reply);

      if (const FieldCheck* failed = firstFailedCheck(*target.checks)) {
        link_.error(failed->message);
        if (!failed->continueAt.empty()) at = positionOfField(form_, failed->continueAt, at);
        continue;
      }

      if (const KeyOverride* own = overrideFor(*target.keyOverrides, reply.key)) {
        switch (own->action()) {
          case StepOutcome::SameField: continue;
          case StepOutcome::NextField: at = moveForward(at); continue;
          case StepOutcome::FirstField: at = firstPositionFrom(form_, 0); continue;
          case StepOutcome::Restart: return std::nullopt;
          case StepOutcome::Leave: return FormExit::Escape;
        }
      }

      switch (reply.key) {
        case Key::Fk3:
          form_.compute();
          break;
        case Key::Fk5:
          form_.clear();
          return std::nullopt;
        case Key::Fk9:
          form_.report();
          break;
        case Key::PgDn:
        case Key::PgUp:
          if (!declares(form_.exitKeys, reply.key)) break;
          if (reply.key == Key::PgUp) return FormExit::PageUp;
          if (!form_.mayPageDown || form_.mayPageDown()) return FormExit::PageDown;
          at = form_.refusedPageDownAt.empty() ? firstPositionFrom(form_, 0)
                                               : positionOfField(form_, form_.refusedPageDownAt, at);
          break;
        case Key::Ret:
          if (isLastField(form_, at)) {
            leaveForward(at);
            form_.compute();
            at = firstPositionFrom(form_, 0);
          } else {
            at = moveForward(at);
          }
          break;
        case Key::Tab:
          at = moveForward(at);
          break;
        case Key::Esc:
          break;
      }
    }
  }

  static const FieldCheck* firstFailedCheck(const std::vector<FieldCheck>& checks) {
    const auto failed = std::find_if(checks.begin(), checks.end(),
                                     [](const FieldCheck& check) { return !check.passes(); });
    return failed == checks.end() ? nullptr : &*failed;
  }

  static const KeyOverride* overrideFor(const std::vector<KeyOverride>& overrides, Key key) {
    const auto own = std::find_if(overrides.begin(), overrides.end(),
                                  [key](const KeyOverride& o) { return o.key == key; });
    return own == overrides.end() ? nullptr : &*own;
  }

  void leaveForward(const FormPosition& at) {
    if (const auto* field = std::get_if<FormField>(&form_.items[at.item])) {
      if (field->onLeaveForward) field->onLeaveForward();
    }
  }

  FormPosition moveForward(const FormPosition& at) {
    leaveForward(at);
    const FormPosition next = nextPosition(form_, at);
    if (next.item != at.item && next.row == 1) showRowLabels(std::get<RowBlock>(form_.items[next.item]));
    return next;
  }

  void showRowLabels(const RowBlock& rows) {
    if (rows.labelField.empty()) return;
    const int count = rowsAsked(rows);
    for (int row = 1; row <= count; ++row) {
      link_.displayText(rows.labelField, element(row), indexText(row) + rows.labelEnd);
    }
  }

  EngineLink& link_;
  const Form& form_;
};

}  // namespace

FormExit runForm(Session& session, const Form& form) { return FormDialogue(session, form).run(); }

}  // namespace koba
