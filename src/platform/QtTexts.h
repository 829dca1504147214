#pragma once
// Qt's own texts (the context menu of text boxes, standard buttons) in Dutch.

namespace platform {

// Installs Qt's Dutch translations on the running application; false when the
// system has none (the texts then stay English, nothing else changes).
bool loadDutchQtTexts();

}  // namespace platform
