#pragma once

#include "reports/ReportBand.h"

#include <QString>

// One of the three signatures printed at the end of a report.
struct ReportSignature
{
    bool show = false;
    QString nome;
    QString cargo;
    QString cpf;
};

// The signatures of a report: left, centre and right, with the date line printed above them.
// They come from the signature file of the year's folder (ASSINATURA_RELATORIO.XML), one row per
// entity code ("0" for the consolidated reports).
struct ReportSignatures
{
    ReportSignature esquerda;
    ReportSignature centro;
    ReportSignature direita;
    QString dataAssinatura;

    bool any() const { return esquerda.show || centro.show || direita.show; }

    // The entity's row of the signature file in `yearFolder` (the name found without regard to
    // case). The code is normalised as the register stores it ("0007" is "7"). No file or no
    // row: no signature is shown. An unreadable file throws SicomError.
    static ReportSignatures load(const QString &yearFolder, const QString &codEmp);

    // The date line (centred) and, below it, each signature shown in its third of the width: a
    // line to sign on, the name, the title and "CPF: " with the number.
    ReportBand band(qreal width) const;
};
