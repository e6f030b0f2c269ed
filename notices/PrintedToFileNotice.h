#pragma once
// Tells where the page went when no printer was found.
#include "kit/Form.h"

class QLabel;

class PrintedToFileNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "PrintedToFileNotice";
    PrintedToFileNotice();
    void setFilePath(const QString& path);

private:
    void dismiss();

    PictureButton* okButton;
    QLabel* fileLabel;
};
