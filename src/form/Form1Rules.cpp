/*
 * Looks only at the held modifiers; that Enter was pressed is the caller's to establish.
 */
#include "form/Form1Rules.h"

namespace kvintra::form {

bool EnterClicksButton(Modifiers held) {
    return !held.shift && !held.control && !held.alt;
}

}  // namespace kvintra::form
