// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ErrorText.h"

#include "common/Program.h"
#include "common/QuorvelError.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <new>

using namespace Qt::Literals::StringLiterals;

namespace {

// This file's texts for the user, in the run's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ErrorText)
};

} // namespace

QString textForUser(const std::exception& error)
{
    // Its message is already meant for the user, so it is returned as it is and nothing is logged.
    if (const auto* quorvel = dynamic_cast<const QuorvelError*>(&error))
        return quorvel->message();
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return Texts::tr("Não há memória suficiente para concluir o comando.");
    // Only exceptions of other types reach the log, with their raw what(); the user sees the
    // translated sentence with the contact address instead.
    qWarning("Quorvel: internal error: %s", error.what());
    return Texts::tr("Um erro interno interrompeu o comando. Por favor, avise a equipe Quorvel: %1")
        .arg(Program::contact());
}
