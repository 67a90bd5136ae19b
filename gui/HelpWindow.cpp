// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/HelpWindow.h"

#include "common/Fonts.h"
#include "settings/HelpTexts.h"

#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one tab: a page holding a read-only, frameless text box that wraps at its own width and
// always shows its vertical scroll bar. It fills the box with plain text, adds the page to `tabs`
// under `title`, and returns the box, which the page owns.
QTextEdit* makePage(QTabWidget* tabs, const QString& pageName, const QString& title, const QString& editName,
                    const QString& text)
{
    auto* page = new QWidget;
    page->setObjectName(pageName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* edit = new QTextEdit(page);
    edit->setObjectName(editName);
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setFont(tahoma(13, true));
    edit->setStyleSheet(u"QTextEdit { background: #a6caf0; color: palette(window-text); }"_s);
    edit->setPlainText(text);
    layout->addWidget(edit);
    tabs->addTab(page, title);
    return edit;
}

} // namespace

// The dialog has a fixed size and no context help button. The tab widget is placed by fixed
// geometry rather than a layout, so it must fit the fixed size.
HelpWindow::HelpWindow(QString programVersion, QWidget* parent)
    : QDialog(parent), m_programVersion(std::move(programVersion))
{
    setObjectName(u"frmAjudaQuorvel"_s);
    setWindowTitle(tr("Ajuda"));
    setFont(tahoma(11));
    setFixedSize(494, 268);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_PageControl1 = new QTabWidget(this);
    m_PageControl1->setObjectName(u"PageControl1"_s);
    m_PageControl1->setGeometry(3, 3, 488, 262);
    m_RichEdit2 = makePage(m_PageControl1, u"tabFuncionamento"_s, tr("Funcionamento"), u"RichEdit2"_s,
                           HelpTexts::howItWorks());
    m_RichEdit3 = makePage(m_PageControl1, u"tabRecursosQuorvel"_s, tr("Recursos Quorvel"), u"RichEdit3"_s,
                           HelpTexts::features());
    m_RichEdit1 =
        makePage(m_PageControl1, u"tabSobre"_s, tr("Sobre o Quorvel"), u"RichEdit1"_s, HelpTexts::about());
    // The tabs are added in the order Funcionamento, Recursos, Sobre, and the first one opens.
    m_PageControl1->setCurrentIndex(0);
}

void HelpWindow::paintEvent(QPaintEvent* event)
{
    // The flag makes the suffix join the caption only once, though paint events repeat. Whatever
    // caption the window holds at its first paint gets it, e.g. "Ajuda - Quorvel (version)".
    if (!m_painted) {
        m_painted = true;
        setWindowTitle(windowTitle() % u" - Quorvel ("_s % m_programVersion % u')');
    }
    QDialog::paintEvent(event);
}
