// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutForm: the About box, a borderless picture with the game's name and version, the maker's
// notices and a link to the maker's games web page.
#pragma once

#include "core/stakko_config.h"

#include <QDialog>
#include <QUrl>
#include <cstdint>

class QLabel;
class TGradBtn;

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // gamesPage is where the link goes; its host name is the link's text.
    explicit TAboutForm(
        QWidget *Owner, const QString &gamesPage = QString::fromUtf8(StakkoConfig::GamesPageUrl));

    QLabel *Image1 = nullptr;
    QLabel *AboutLabel = nullptr;
    QLabel *MailMeLabel = nullptr;
    TGradBtn *AboutOKButton = nullptr;

public slots:
    void MailMeLabelClick();
    void AboutOKButtonClick();
    void FormKeyDown(const std::uint16_t &Key, Qt::KeyboardModifiers Shift = {});

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QUrl m_gamesPage;
};

// The About box while it is open.
extern TAboutForm *AboutForm;
