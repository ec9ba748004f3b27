#include "cli/help_text.h"

#include "plan/plan.h"

namespace cli {

const char *const kHelpText =
    R"(Usage: record-calculator [SETTING]... --disk=GB [--format=FORMAT] [--separator=C]
  or:  record-calculator [SETTING]... --days=DAYS [--hours=H] [--format=FORMAT] [--separator=C]
)"
#if RC_CLI_BATCH
    R"(  or:  record-calculator [SETTING]... --batch=FILE
)"
#endif
    R"(Work out how long a disk lasts on a video recorder (--disk), or how large a disk
a recording time needs (--days), with the images per second of each camera;
the same texts as the Record Calculator window.

Settings (a list text is matched ignoring case; the default is the window's
starting state):
      --firmware=VERSION      1.44A or 1.53A (default 1.53A)
      --standard=STANDARD     NTSC or PAL (default NTSC)
      --audio=AUDIO           off, mono or stereo (default off)
      --sampling=RATE         8K, 22K or 44K (default 22K)
      --cameras=N             cameras in use, 1 to 16 (default 1)
      --normal-rate=N         normal record rate in images per second: 1 to 60
                                for NTSC, 1 to 50 for PAL, or none (default 30
                                for NTSC, 25 for PAL)
      --normal-quality=Q      Best, High, Standard or Basic (default High)
      --alarm-rate=N          alarm record rate: 1 to 60 for NTSC, 1 to 50 for
                                PAL (default 60 for NTSC, 50 for PAL)
      --alarm-quality=Q       Best, High, Standard or Basic (default High)
      --alarm=LIST            the cameras whose alarm is active, as 1,3
      --modes=LIST            alarm record mode of each camera in use, in
                                order: NORMAL, DOUBLE, INTERLEAVED or EXCLUSIVE;
                                cameras not listed keep INTERLEAVED

Question (one of them):
      --disk=GB               the record time of a disk of GB gigabytes; read
                                as the window reads its field
      --days=DAYS             the disk size for DAYS days (read with the
                                decimal separator of the output) ...
      --hours=H               ... and H more hours, 0 to 23 (default 0)

Output:
      --format=FORMAT         text (default) or json
      --separator=C           the decimal separator: one character, not a
                                digit, +, -, e, E, a blank, or a control,
                                format or combining character; by default the
                                locale's (LC_NUMERIC) for text, "." for json
)"
#if RC_CLI_BATCH
    R"(      --batch=FILE            read one request per row of a CSV file (- for
                                standard input), whose header row names the
                                options without dashes; an empty cell takes the
                                setting of the command line (an empty hours
                                cell too, in a row that asks for days); write
                                one JSON object per row (JSON Lines), each as
                                soon as it is made; a row may take 64 KiB
)"
#else
    R"(      --batch=FILE            not in this build: it has no CSV reader
)"
#endif
    R"(      --help                  display this help and exit
      --version               output version information and exit

Exit status:
 0  if OK,
 1  if the calculation failed ("record-calculator: " and the window's error
    message go to standard error) or any row of a batch failed,
 2  if the command line was wrong (an unknown option, a value outside its list
    or range, also one given beside --batch),
 3  if the batch file could not be read or the output not written (a closed
    pipe, as under "| head", ends the run without a message).
)";

const char *const kVersionText = "record-calculator (Record Calculator) " RC_PROGRAM_VERSION R"(
Copyright (C) 2026 The Record Calculator developers.
License MIT: the terms are in the file LICENSE of the sources.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

} // namespace cli
