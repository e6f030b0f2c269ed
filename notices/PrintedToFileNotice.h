#pragma once
// Tells where the page went when no printer was found.
#include "kit/Form.h"

class QLabel;

class PrintedToFileNotice : public Form {
    Q_OBJECT
public:
    static constexpr const char* Kind = "PrintedToFileNotice";
    PrintedToFileNotice();
    PictureButton* OkButton;
    QLabel* FileLBL;
    void setFilePath(const QString& path);
    void OkButton_Click();
};
