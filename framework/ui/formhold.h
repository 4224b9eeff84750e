#pragma once
// What keeps a form whole while a loop works on it.
//
// A handler of one of the form's controls that waits in a loop (a modal
// window, a message box) and a job that pumps messages while it walks the
// form's data (a grid's print) hold the form, and with it every form that owns
// it. Freeing a held form waits for its last hold's end; meanwhile it is no
// MDI child any more. A job's hold also says how to stop the job: closing the
// form stops the job first and closes the form once the job has ended, freeing
// it stops its jobs and those of the forms it owns, and until the job ends the
// person's keys, clicks and wheel on the form are refused (nothing moves the
// data under the job), a click does not activate it and its activation event
// waits.
#include <functional>

#include "platform/window/messages.h"

namespace tv {

class TCustomForm;
using win::Message;

class TFormHold {
public:
    // A handler's hold; none for a null form.
    explicit TFormHold(TCustomForm* form);
    // A job's hold: `stop` asks the job to end soon.
    TFormHold(TCustomForm* form, std::function<void()> stop);
    ~TFormHold();
    TFormHold(const TFormHold&) = delete;
    TFormHold& operator=(const TFormHold&) = delete;

private:
    int id_ = 0;
};

namespace formhold {

// Whether a loop holds the form or a form it owns.
bool Held(const TCustomForm* form);
// Whether a job works on the form itself.
bool Working(const TCustomForm* form);
// Whether the form's free waits for its holds.
bool FreePending(const TCustomForm* form);
// Free's question: true when the free waits (the jobs in the way are asked to stop).
bool DeferFree(TCustomForm* form);
// Close's question: true when the close waits for the form's jobs (asked to stop).
bool DeferClose(TCustomForm* form);
// Activate's question: true when the activation event waits for the form's jobs.
bool DeferActivate(TCustomForm* form);
// Whether a message to a control of the form is a person's input the form's
// job refuses; a refused mouse activation gets its answer in the message.
bool Refused(const TCustomForm* form, Message& msg);

} // namespace formhold

} // namespace tv
