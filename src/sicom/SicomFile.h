#pragma once

#include "data/ResultSet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

class RecordLayout;
class RunContext;
struct FileRoutine;

// Named values of a record that do not come from the current row, or that replace a column of
// it: {{"codOrgao", orgao}, {"descricao", texto}}.
using FieldValues = QList<QPair<QString, QString>>;

// One SICOM file being written by its routine, from its opening to its closing record:
//
//     void ANEXO_I_UOC(RunContext &ctx)
//     {
//         auto file = ctx.open("UOC");        // not open when the file is not ticked
//         if (!file)
//             return;
//         ResultSet rows = file.select(Msg::grupoUoc(), UocSql);
//         for (const ResultSet &row : file.rows(rows)) {   // advances the progress bar
//             ...checks: ctx.error({item, message, hint})...
//             file.write(uoc, row, {{"DescUnid", descricao}});
//         }
//     }                                       // closing record written here
//
// The file is closed with its closing record when the scope ends normally (or by close());
// when an error leaves the scope the file is left as it is for the run to discard.
class SicomFile
{
public:
    SicomFile(RunContext &ctx, const FileRoutine &file);
    ~SicomFile() noexcept(false);
    SicomFile(const SicomFile &) = delete;
    SicomFile &operator=(const SicomFile &) = delete;

    explicit operator bool() const { return m_open; }

    // Runs a query of the record group `caption` (shown while it runs and in the SQL trace)
    // with bound parameters; the rows come back with the cursor on the first one.
    ResultSet select(const QString &caption, const QString &sql, const QVariantList &params = {});
    // The same for a query kept as a UTF-8 literal of the routine's source.
    ResultSet select(const QString &caption, const char *sql, const QVariantList &params = {});

    // The rows of a result walked from the cursor's row to the end, advancing the progress bar
    // by one per row:  for (const ResultSet &row : file.rows(rows)) ...
    class RowRange;
    RowRange rows(ResultSet &rows);

    // Writes a record of `layout`: each field takes the named extra value when one is given,
    // else the column of the same name (any case) of the current row. A field with neither,
    // or an extra value the layout does not have, throws SicomError at the first line.
    void write(const RecordLayout &layout, const ResultSet &row, const FieldValues &extra = {});
    // The same with every value named.
    void write(const RecordLayout &layout, const FieldValues &values);

    // Writes the closing record and closes the file.
    void close();

    // Lines written so far (the closing record not counted).
    int lineCount() const;

private:
    RunContext &m_ctx;
    const FileRoutine &m_file;
    bool m_open = false;
    int m_exceptions = 0;
};

class SicomFile::RowRange
{
public:
    class iterator
    {
    public:
        iterator(SicomFile *file, ResultSet *rows) : m_file(file), m_rows(rows) {}
        const ResultSet &operator*() const { return *m_rows; }
        iterator &operator++();
        bool operator!=(const iterator &) const { return !m_rows->eof(); }

    private:
        SicomFile *m_file;
        ResultSet *m_rows;
    };
    RowRange(SicomFile *file, ResultSet *rows) : m_file(file), m_rows(rows) {}
    iterator begin() const { return {m_file, m_rows}; }
    iterator end() const { return {m_file, m_rows}; }

private:
    SicomFile *m_file;
    ResultSet *m_rows;
};
