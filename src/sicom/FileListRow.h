#pragma once

#include <QString>

// One row of the generation window's file list: the file, the archive it goes to, and once the
// file is closed its line count, date, size, status text and status icon.
struct FileListRow
{
    // Status icons, with the legends the window shows for them.
    enum Icon {
        DadosIncorretos = 0,   // "Dados incorretos": the file has logged errors
        ComSucesso = 1,        // "Com Sucesso": no error, last log entry not a warning
        SendoPreenchido = 2,   // "Sendo Preenchido": from creation until the file is closed
        NenhumaInformacao = 3, // "Nenhuma Informação": closing record and no data line
        ComAdvertencia = 4     // "Com Advertência": no error, last log entry a warning
    };

    QString caption; // "Arquivo": file name with extension (Arq)
    QString type;    // "Tipo de Arquivo": archive base name (ArqZIP)
    QString lines;   // "Linhas"
    QString date;    // "Data", DD/MM/YYYY
    QString size;    // "Tamanho", "1,234 Kb"
    QString status;  // "Status": "", "N REGISTROS COM ERROS!" or "COM ADVERTÊNCIA!"
    int icon = SendoPreenchido;

    // Rows whose status ends with "COM ERROS!" are painted light red (255, 230, 230); rows
    // whose status ends with "COM ADVERTÊNCIA!" in the button-face colour.
    bool hasErrors() const { return status.endsWith(QStringLiteral("COM ERROS!")); }
    bool hasWarnings() const { return status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")); }
};
