#pragma once

#include "data/ResultSet.h"
#include "sicom/FileListRow.h"

#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class RecordLayout;
class RunObserver;
struct RunState;

// The writer every SICOM file routine shares: it decides from the checklist whether a file is
// wanted, creates it in PathTXT, runs the routine's queries, appends the lines with their
// sequence numbers, writes the closing record and reports the file in the window's file list.
// It owns the one text file open at a time.
//
// A file routine runs:
//     state.NomeARQ = "ORGAO";
//     if (!writer.Criar_Arquivo()) return;
//     state.DescrREG = "10 – Órgãos";
//     ResultSet rows = writer.ExecutaSQL(sql, {entity});
//     while (!rows.eof()) { ...checks, Log...; writer.GravaRegistro(layout, values);
//                           writer.Incrementa(rows); }
//     writer.Fechar_Arquivo(15);
//
// Files are Windows-1252 with CR LF line ends. A character that Windows-1252 cannot hold, and a
// control character (NUL, TAB, ...), is written as '?' (each UTF-16 unit as one '?', so a line
// keeps the length its layout counted), and a CR or LF inside a line is written as a blank, so
// one record is always one line.
//
// A file is written under a hidden temporary name in PathTXT (SafeFile::temporaryPath) and
// renamed to its own name only when Fechar_Arquivo has it whole on the disk: the file under its
// name is always complete, and an earlier file of that name stays until then. A file left open
// (an error, a stop) is deleted by discard() or the destructor, never renamed. File-system
// failures throw SicomError; files already closed stay on disk.
class RecordWriter
{
public:
    RecordWriter(RunState &state, RunObserver &observer, QSqlDatabase db = QSqlDatabase());
    ~RecordWriter();
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    // Opens PathTXT + NomeARQ + ".TXT" (under a temporary name until closed), resets the file's
    // counters and adds its row to the file list. False when the run was stopped or the file is not
    // ticked in the checklist: the routine then returns without writing anything.
    bool Criar_Arquivo();
    // Whether NomeARQ is ticked in the checklist (matched on the first three letters of its
    // name without digits); sets DescrARQ. A name no entry matches is reported and refused.
    bool VerificaSeFazArquivo();
    // Runs a query of the current record group with bound parameters, after noting it in the
    // SQL trace; returns its rows with the cursor on the first one.
    ResultSet ExecutaSQL(const QString &VarSQL, const QVariantList &params = {});
    // Appends one line and advances Seq, QtdLinha and VsLinha. The line reaches the operating
    // system before the call returns.
    void GravaLinha(const QString &Linha);
    // Builds a line of the layout with the current Seq and appends it.
    void GravaRegistro(const RecordLayout &layout, const QStringList &values);
    void GravaRegistro(const RecordLayout &layout, const QHash<QString, QString> &values);
    // Moves the rows to the next one and advances the partial progress.
    void Incrementa(ResultSet &data);
    // Writes the closing record "99" + Tambranco99 blanks + sequence (none when 0), flushes the
    // file to the disk, renames it to its own name (replacing an older file), adds it to the
    // produced files when zipping, and completes its row in the list.
    void Fechar_Arquivo(int Tambranco99);
    // Number of lines of a file (a last line without line end counts).
    static int QuantasLin(const QString &NomeDoArquivo);

    bool isOpen() const { return m_file.isOpen(); }
    // Closes and deletes the file being written, if any (it never gets its name); returns the
    // temporary file deleted, or an empty text.
    QString discard();
    // Files this writer closed, under their own names, in order.
    const QStringList &closedFiles() const { return m_closedFiles; }
    // Full path of the file of NomeARQ in PathTXT.
    QString filePath() const;

    // The Windows-1252 bytes of a text, one byte per UTF-16 unit, '?' for a unit that has no
    // Windows-1252 form and for a control character (U+0000..U+001F, U+007F..U+009F).
    static QByteArray toWindows1252(const QString &text);
    // "x,xxx Kb": a size in bytes / 1024 with three decimals.
    static QString sizeText(qint64 bytes);

private:
    RunState &m_state;
    RunObserver &m_observer;
    QSqlDatabase m_db;
    QFile m_file;
    FileListRow m_row;
    int m_rowIndex = -1;
    QStringList m_closedFiles;
};
