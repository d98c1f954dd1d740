/*
 * Carries out the chart conversion commands: Run picks one by its first argument, and each command
 * parses its options, reads its input, converts it and writes the result. Files that cannot be
 * read or written and texts that do not parse are reported where they are noticed, so the layers
 * above only pass on an empty optional, false or Failed. A wrong command line travels up as
 * BadCommandLine, and Run answers it with the usage in one place. The older and MIDI-note forms
 * meet in MidiTrack sections, from which note lists are taken for writing.
 */
#include "tools/dev/app/ChartConvCommands.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/TextFile.h"
#include "rhythm/ChartReader.h"
#include "rhythm/ChartWriter.h"
#include "tools/dev/chart/BasisTrack.h"
#include "tools/dev/chart/ChartConversion.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

// The process's exit codes. BadCommandLine has a second effect: Run prints the usage for it, so a
// command must not return it for a bad file.
constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int BadCommandLine = 2;

// The two output streams of one Run call. It holds references only, so it must not outlive the
// streams passed to Run.
struct Context {
    std::ostream& out;
    std::ostream& err;
};

std::optional<std::string> ReadText(Context& context, const std::string& file) {
    std::optional<std::string> text = engine::TextFile::ReadText(file);
    if (!text)
        context.err << "brim_chartconv: " << file << " cannot be read\n";
    return text;
}

// The common end of the text and chart writers: it reports the write's error with the file name
// and reduces the result to a bool.
bool Written(Context& context, const std::string& file, const engine::FileWriteResult& written) {
    if (!written)
        context.err << "brim_chartconv: " << file << ": " << written.error << "\n";
    return static_cast<bool>(written);
}

bool WriteText(Context& context, const std::string& file, const std::string& text) {
    return Written(context, file, engine::TextFile::WriteText(file, text));
}

bool WriteChart(Context& context, const std::string& file, const BRIMTrackData& chart) {
    return Written(context, file, ChartWriter::Write(file, chart));
}

// Fails in two ways, an unreadable file or a text that is no chart, and each has already been
// reported when the empty result comes back. Callers must not add a second message.
std::optional<BRIMTrackData> ReadChart(Context& context, const std::string& file) {
    std::optional<std::string> text = ReadText(context, file);
    if (!text)
        return std::nullopt;
    ChartReader::Result read = ChartReader::Read(*text);
    if (!read.ok) {
        context.err << "brim_chartconv: " << file << " is no chart document: " << read.error << "\n";
        return std::nullopt;
    }
    return std::move(read.track);
}

// The options after the positional arguments: "--name value" pairs and "--flag"s.
struct Options {
    std::vector<std::string> positional;
    // Names are kept with their dashes, so lookups have to ask for "--beats", not "beats".
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<std::string> flags;

    // The first match wins: "--beats 3 --beats 4" gives 3.
    std::optional<std::string> Value(std::string_view name) const {
        for (const auto& [key, value] : named)
            if (key == name)
                return value;
        return std::nullopt;
    }
    bool Flag(std::string_view name) const {
        for (const std::string& flag : flags)
            if (flag == name)
                return true;
        return false;
    }
};

// Splits a command's arguments into positional ones, valued options and flags, which may stand in
// any order. Each command passes the names it knows, and anything else beginning with "--" makes
// the result empty. How many positional arguments are right is left to the command.
std::optional<Options> Parse(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& valued, const std::vector<std::string>& flags,
                             Context& context) {
    Options options;
    // Starts at 1 because argument 0 is the command's own name, used below only in the message.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a double dash marks an option, so an argument with a single dash counts as
        // positional.
        if (!argument.starts_with("--")) {
            options.positional.push_back(argument);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), argument) != flags.end()) {
            options.flags.push_back(argument);
            continue;
        }
        // The second test keeps the read of i + 1 below inside the list when a valued option comes
        // last.
        if (std::find(valued.begin(), valued.end(), argument) == valued.end() || i + 1 >= arguments.size()) {
            context.err << "brim_chartconv: " << argument << " is no option of " << arguments[0]
                        << " or has no value\n";
            return std::nullopt;
        }
        // The increment consumes the value, so it is not looked at again as an argument. It is
        // taken whatever it looks like, which lets "--grid-offset -0.5" through.
        options.named.emplace_back(argument, arguments[++i]);
    }
    return options;
}

// An empty result means a value that is no whole number; an option that was not given yields the
// fallback instead. Callers can thus treat empty as a bad command line.
std::optional<int> Whole(Context& context, const Options& options, std::string_view name, int fallback) {
    std::optional<std::string> text = options.Value(name);
    if (!text)
        return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Both tests are needed: from_chars reads "48x" as 48 without an error and stops at the x, so
    // only the end position shows the rest. An empty value or one too large for int sets the
    // error.
    if (error != std::errc{} || end != text->data() + text->size()) {
        context.err << "brim_chartconv: " << name << " needs a whole number\n";
        return std::nullopt;
    }
    return value;
}

// Lets the text writers take a fixed number of lists even when a chart has fewer sections. The
// empty list is static so that the returned reference stays valid; in the other case it points
// into lists, which must outlive its use.
const std::vector<PlacedNote>& ListOr(const std::vector<std::vector<PlacedNote>>& lists, size_t index) {
    static const std::vector<PlacedNote> none;
    return index < lists.size() ? lists[index] : none;
}

// What the older text needs to be written again: the sections with their rows, and the header
// values kept beside them.
struct OlderRead {
    std::vector<MidiTrack> sections;
    ChartConversion::Header header;
};

std::optional<OlderRead> ReadOlder(Context& context, const std::string& name, std::string_view text) {
    // The text is read twice, since the two readers give different halves: the header values come
    // from the BasisTrack read and the rows from the MidiTrack read. Both must succeed.
    BasisTrack::Read basis = BasisTrack::NoteTextToBasisTrack(text);
    MidiTrack::Read rows = BasisTrack::NoteTextToMidiTracks(text);
    if (!basis || !rows) {
        // Shows the BasisTrack error when that read failed, and the row error only when the header
        // side was fine.
        context.err << "brim_chartconv: " << name
                    << " is no older chart text: " << (basis ? rows.error : basis.error) << "\n";
        return std::nullopt;
    }
    OlderRead read;
    read.sections = std::move(*rows);
    // The header values are taken from the first section alone.
    const BasisTrack& first = basis->front();
    read.header.bpm = first.BPM;
    read.header.songName = first.SongName;
    read.header.compose = first.Compose;
    read.header.gridOffset = first.GridOffset;
    return read;
}

// Passes on the first three note lists; a section past the third has no parameter here and is not
// written.
std::string OlderTextOf(const OlderRead& read) {
    const auto lists = ChartConversion::NotesOf(read.sections);
    return BasisTrack::NoteToString(ListOr(lists, 0), ListOr(lists, 1), ListOr(lists, 2), read.header.bpm,
                                    read.header.songName, read.header.compose, read.header.gridOffset);
}

// Tempo, names and save mode are parameters rather than read from the sections, so that CheckChart
// can pass the chart's own values both times and compare like with like.
std::string MidiTextOf(const std::vector<MidiTrack>& sections, float bpm, int division, int beat,
                       const std::string& songName, const std::string& compose, int saveMode) {
    const auto lists = ChartConversion::NotesOf(sections);
    return MidiTrack::NoteToString(ListOr(lists, 0), ListOr(lists, 1), ListOr(lists, 2), bpm, division, beat,
                                   songName, compose, saveMode);
}

// Where two texts first differ, for the report.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // If one text is the beginning of the other, the walk stops at the shorter one's length, which
    // is then the reported position.
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    // Shows up to 20 bytes before the difference and 60 in all: a difference at byte 50 prints
    // bytes 30 to 89, one at byte 5 starts from 0. As from never passes the end of either text,
    // substr cannot throw.
    const size_t from = at > 20 ? at - 20 : 0;
    return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 60) + "\" / \"" + b.substr(from, 60) +
           "\"";
}

int OlderToMidi(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {"--division", "--beats", "--save-mode"}, {}, context);
    if (!options || options->positional.size() != 2)
        return BadCommandLine;
    // All three numbers are parsed before any is tested, so several bad values are reported in one
    // run.
    const std::optional<int> division = Whole(context, *options, "--division", 480);
    const std::optional<int> beats = Whole(context, *options, "--beats", 4);
    const std::optional<int> saveMode = Whole(context, *options, "--save-mode", 0);
    if (!division || !beats || !saveMode)
        return BadCommandLine;
    std::optional<std::string> text = ReadText(context, options->positional[0]);
    if (!text)
        return Failed;
    std::optional<OlderRead> read = ReadOlder(context, options->positional[0], *text);
    if (!read)
        return Failed;
    const std::string written = MidiTextOf(read->sections, read->header.bpm, *division, *beats,
                                           read->header.songName, read->header.compose, *saveMode);
    return WriteText(context, options->positional[1], written) ? Done : Failed;
}

// Takes the grid offset from the command line, 0 when not given, and puts it in the header itself;
// the tempo and names come from the text's first section.
int MidiToOlder(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {"--dialect", "--grid-offset"}, {}, context);
    if (!options || options->positional.size() != 2)
        return BadCommandLine;
    const std::optional<int> dialect = Whole(context, *options, "--dialect", 1);
    // Refusing other dialects here is what lets the choice of reader below treat "neither 1 nor 2"
    // as 3.
    if (!dialect || *dialect < 1 || *dialect > 3)
        return BadCommandLine;
    float gridOffset = 0.0f;
    if (std::optional<std::string> offset = options->Value("--grid-offset")) {
        // A malformed offset counts as a bad command line, and this is settled before the input
        // file is opened.
        std::optional<float> value = ChartText::ParseReal(*offset);
        if (!value)
            return BadCommandLine;
        gridOffset = *value;
    }
    std::optional<std::string> text = ReadText(context, options->positional[0]);
    if (!text)
        return Failed;
    MidiTrack::Read read = *dialect == 1   ? MidiTrack::NoteTextToMidiTracks(*text)
                           : *dialect == 2 ? MidiTrack::NoteTextToMidiTracks2(*text)
                                           : MidiTrack::NoteTextToMidiTracks3(*text);
    if (!read) {
        context.err << "brim_chartconv: " << options->positional[0]
                    << " is no MIDI-note chart text: " << read.error << "\n";
        return Failed;
    }
    OlderRead older;
    older.sections = std::move(*read);
    older.header.bpm = older.sections.front().BPM;
    older.header.songName = older.sections.front().SongName;
    older.header.compose = older.sections.front().Compose;
    older.header.gridOffset = gridOffset;
    return WriteText(context, options->positional[1], OlderTextOf(older)) ? Done : Failed;
}

int ChartToOlder(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {}, {}, context);
    if (!options || options->positional.size() != 2)
        return BadCommandLine;
    std::optional<BRIMTrackData> chart = ReadChart(context, options->positional[0]);
    if (!chart)
        return Failed;
    // These lists serve only to count the rows that will be missing; OlderText makes its own
    // conversion from the chart. Rows left out are told on the normal output and do not make the
    // command fail.
    const ChartConversion::NoteLists lists = ChartConversion::NotesOf(*chart);
    if (lists.leftOut > 0)
        context.out
            << options->positional[0] << ": " << lists.leftOut
            << " tempo, speed, judgement-line, camera and unused rows have no place in the older text\n";
    return WriteText(context, options->positional[1], ChartConversion::OlderText(*chart)) ? Done : Failed;
}

int OlderToChart(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {"--lanes-from"}, {}, context);
    if (!options || options->positional.size() != 2)
        return BadCommandLine;
    // Stays empty without --lanes-from, and ChartOf then has no given lanes to follow.
    std::optional<std::vector<TrackType>> lanes;
    // Only the lane setting of the named chart is used, none of its rows. If that chart does not
    // read, the command fails before touching the input.
    if (std::optional<std::string> from = options->Value("--lanes-from")) {
        std::optional<BRIMTrackData> layout = ReadChart(context, *from);
        if (!layout)
            return Failed;
        lanes = layout->TrackTypeSetting;
    }
    std::optional<std::string> text = ReadText(context, options->positional[0]);
    if (!text)
        return Failed;
    std::optional<OlderRead> read = ReadOlder(context, options->positional[0], *text);
    if (!read)
        return Failed;
    const BRIMTrackData chart = ChartConversion::ChartOf(read->sections, read->header, lanes);
    return WriteChart(context, options->positional[1], chart) ? Done : Failed;
}

// The one conversion whose output file may be omitted, so one or two positional arguments are
// accepted.
int Listing(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {}, {"--realtime"}, context);
    if (!options || options->positional.empty() || options->positional.size() > 2)
        return BadCommandLine;
    const std::string& in = options->positional[0];
    // With a single argument out refers to the input's own name, and the result replaces it.
    const std::string& out = options->positional.size() == 2 ? options->positional[1] : in;
    std::optional<std::string> text = ReadText(context, in);
    if (!text)
        return Failed;
    // ConvertMidiData receives the output path itself, so no write helper follows and its result
    // is only tested for an error. The input has been read whole by now, which is what makes
    // converting in place possible.
    ChartRead<std::string> converted = MidiTrack::ConvertMidiData(out, *text, options->Flag("--realtime"));
    if (!converted) {
        context.err << "brim_chartconv: " << in << ": " << converted.error << "\n";
        return Failed;
    }
    context.out << MidiTrack::ConvertedLog << out << "\n";
    return Done;
}

int ConvertedToChart(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {}, {}, context);
    if (!options || options->positional.size() != 2)
        return BadCommandLine;
    std::optional<std::string> text = ReadText(context, options->positional[0]);
    if (!text)
        return Failed;
    MidiTrack::Read read = MidiTrack::LoadMidiTracks(std::string_view(*text));
    if (!read) {
        context.err << "brim_chartconv: " << options->positional[0]
                    << " is no converted MIDI chart: " << read.error << "\n";
        return Failed;
    }
    // Goes straight from the converted tracks to a chart, without a separate header or a lane
    // layout as older-to-chart has.
    const BRIMTrackData chart = ChartConversion::ChartOfConverted(*read);
    return WriteChart(context, options->positional[1], chart) ? Done : Failed;
}

// Older text -> notes -> older text, MIDI-note text -> notes -> MIDI-note text, MIDI-note text -> older
// text, dialect 3 -> notes -> dialect 3: each must give back what it started from.
bool CheckChart(Context& context, const std::string& file) {
    // Only reads the file: each trip runs on texts in memory, and nothing is written to disk.
    std::optional<BRIMTrackData> chart = ReadChart(context, file);
    if (!chart)
        return false;
    const std::string older = ChartConversion::OlderText(*chart);
    std::optional<OlderRead> read = ReadOlder(context, file, older);
    if (!read)
        return false;
    // Reports the first difference under the trip's name, so that a failure shows which conversion
    // lost something.
    auto same = [&](const char* what, const std::string& a, const std::string& b) {
        if (a == b)
            return true;
        context.err << file << ": " << what << " differs " << FirstDifference(a, b) << "\n";
        return false;
    };
    const std::string olderAgain = OlderTextOf(*read);
    // The values that NoteToString takes beside the notes come from the chart, with 480 as
    // division. The second writing below must use the same ones, or the texts would differ for
    // reasons that have nothing to do with the notes.
    const std::string midi = MidiTextOf(read->sections, chart->BPM, 480, chart->beatMax, chart->SongName,
                                        chart->Compose, chart->SaveMode);
    MidiTrack::Read midiRead = MidiTrack::NoteTextToMidiTracks(midi);
    if (!midiRead) {
        context.err << file << ": the MIDI-note text does not read: " << midiRead.error << "\n";
        return false;
    }
    const std::string midiAgain = MidiTextOf(*midiRead, chart->BPM, 480, chart->beatMax, chart->SongName,
                                             chart->Compose, chart->SaveMode);
    OlderRead fromMidi;
    fromMidi.sections = *midiRead;
    // The header is borrowed from the first read, as in midi-to-older the grid offset has to be
    // supplied from outside. The comparison therefore tests the notes that went through the
    // MIDI-note text.
    fromMidi.header = read->header;
    const std::string olderFromMidi = OlderTextOf(fromMidi);
    const auto lists = ChartConversion::NotesOf(read->sections);
    // NoteToString3 takes two lists only, so this trip says nothing about the third one.
    const std::string third = MidiTrack::NoteToString3(ListOr(lists, 0), ListOr(lists, 1), chart->BPM, 480,
                                                       chart->beatMax, chart->SongName, chart->Compose);
    MidiTrack::Read thirdRead = MidiTrack::NoteTextToMidiTracks3(third);
    if (!thirdRead) {
        context.err << file << ": the dialect 3 text does not read: " << thirdRead.error << "\n";
        return false;
    }
    const auto thirdLists = ChartConversion::NotesOf(*thirdRead);
    const std::string thirdAgain =
        MidiTrack::NoteToString3(ListOr(thirdLists, 0), ListOr(thirdLists, 1), chart->BPM, 480,
                                 chart->beatMax, chart->SongName, chart->Compose);
    // The chain stops at the first trip that differs; later ones may differ as well without being
    // reported.
    if (!same("older text -> notes -> older text", older, olderAgain) ||
        !same("MIDI-note text -> notes -> MIDI-note text", midi, midiAgain) ||
        !same("MIDI-note text -> older text", older, olderFromMidi) ||
        !same("dialect 3 -> notes -> dialect 3", third, thirdAgain))
        return false;
    size_t rows = 0;
    for (const MidiTrack& section : read->sections)
        rows += section.MidiDatas.size();
    context.out << file << ": " << rows << " rows in " << read->sections.size()
                << " sections; older text, MIDI-note text and dialect 3 read back identical\n";
    return true;
}

int Check(Context& context, const std::vector<std::string>& arguments) {
    std::optional<Options> options = Parse(arguments, {}, {}, context);
    if (!options || options->positional.empty())
        return BadCommandLine;
    bool all = true;
    // The call stands before the && on purpose: with all in front, the first failure would skip
    // the check of the remaining files.
    for (const std::string& file : options->positional)
        all = CheckChart(context, file) && all;
    return all ? Done : Failed;
}

}  // namespace

// The figures in brackets, such as 480, 4 and 0 for older-to-midi, repeat the fallbacks in the
// command functions and have to change with them.
const char* ChartConvCommands::Usage() {
    return "usage: brim_chartconv COMMAND ARGUMENTS\n"
           "  chart-to-older CHART OUT        a chart document as older chart text (word, falling and\n"
           "                                  background rows; the other rows have no place there)\n"
           "  older-to-chart IN OUT [--lanes-from CHART]\n"
           "                                  older chart text as a chart document, with the lanes of CHART\n"
           "                                  (without it: lanes made from the sections' coordinates)\n"
           "  older-to-midi IN OUT [--division N] [--beats N] [--save-mode N]\n"
           "                                  older chart text as MIDI-note chart text (480, 4, 0)\n"
           "  midi-to-older IN OUT [--dialect 1|2|3] [--grid-offset X]\n"
           "                                  MIDI-note chart text as older chart text\n"
           "  listing IN [OUT] [--realtime]   a MIDI event listing as converted MIDI chart text (beat times\n"
           "                                  at the base tempo, or real times); without OUT in place\n"
           "  converted-to-chart IN OUT       converted MIDI chart text as a chart document\n"
           "  check CHART...                  each chart: older text, MIDI-note text and dialect 3 read "
           "back\n"
           "                                  through the notes as written\n";
}

int ChartConvCommands::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Context context{out, err};
    // Without arguments the name is empty, matches no branch and ends in the usage. The commands
    // still get the whole list, because Parse expects the name at index 0.
    const std::string command = arguments.empty() ? "" : arguments[0];
    // Starting with this code makes an unknown command a wrong command line without a branch of
    // its own.
    int code = BadCommandLine;
    if (command == "chart-to-older")
        code = ChartToOlder(context, arguments);
    else if (command == "older-to-chart")
        code = OlderToChart(context, arguments);
    else if (command == "older-to-midi")
        code = OlderToMidi(context, arguments);
    else if (command == "midi-to-older")
        code = MidiToOlder(context, arguments);
    else if (command == "listing")
        code = Listing(context, arguments);
    else if (command == "converted-to-chart")
        code = ConvertedToChart(context, arguments);
    else if (command == "check")
        code = Check(context, arguments);
    // Tested after the command has run, so a specific message such as a bad number appears above
    // the usage.
    if (code == BadCommandLine)
        err << Usage();
    return code;
}
