#pragma once
// A plain window for tests of the lower layers: it stands where the main menu stands in the
// program, under the windows a test opens and as the home that going home shows.
#include "kit/Form.h"
#include "kit/Twips.h"

class BackdropWindow final : public Form {
public:
    static constexpr const char* Kind = "BackdropWindow";
    BackdropWindow()
        : Form(Kind, QStringLiteral("Backdrop"), twips::size(9000, 6000))
    { }
};
