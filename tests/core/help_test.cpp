// vornapiapp -h: every help text, byte for byte.
//
// The expected texts are assembled from the documented lines: "puts" lines
// get one newline (a line that ends in "\n" therefore leaves an empty line),
// command lines are two spaces, the syntax padded to the topic's width, a
// tab, a space and the description, and value lines are "  %d, NAME".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board.h"

using namespace vorntest;

namespace {

// Builds the expected help output from small formatting functions and compares it with what the
// tool prints after -h. One set of helpers makes single lines, another joins rows of them, and
// topics() and generalHelp() put these blocks together in the order of printing. Both tests then
// compare whole strings, so one space too many or a missing newline is a failure. The expected
// text is written out here and not taken from the tool, so a change to a help text has to be made
// in both places.
std::string put(const std::string &text) { return text + "\n"; }

// Formats one command line. With width 17, "getcap" is followed by 11 spaces, then the tab, a
// space and the description. The width is a minimum: a longer syntax is kept whole and pushes its
// tab to the right.
std::string command(size_t width, const std::string &syntax, const std::string &description)
{
    std::string padded = syntax;
    // The check is needed because the sizes are unsigned: for a syntax longer than the width the
    // subtraction would wrap around to a huge count.
    if (padded.size() < width)
        padded.append(width - padded.size(), ' ');
    return "  " + padded + "\t " + description + "\n";
}

// Turns number and name pairs into value lines, in the order given: {3, "X"} becomes "  3, X" and
// a newline. Numbers are printed in decimal, so ids that the code elsewhere writes in hex appear
// here as decimal.
std::string values(const std::vector<std::pair<long, std::string>> &rows)
{
    std::string out;
    for (const auto &[value, name] : rows)
        out += "  " + std::to_string(value) + ", " + name + "\n";
    return out;
}

// Formats a block of command lines that share one width, so their descriptions start in the same
// column. Rows come out in the order given, and an empty list gives an empty string.
std::string commands(size_t width, const std::vector<std::pair<std::string, std::string>> &rows)
{
    std::string out;
    for (const auto &[syntax, description] : rows)
        out += command(width, syntax, description);
    return out;
}

// Joins free text lines, each closed by its own newline. An entry that already ends in "\n" so
// puts an empty line after itself, which the i2c text uses to separate its sections.
std::string puts(const std::vector<std::string> &texts)
{
    std::string out;
    for (const auto &t : texts)
        out += put(t);
    return out;
}

// The text for a bare -h and for a topic the tool does not know. It has one usage line per listed
// topic, in this fixed order, which is not the order of topics(). "systemboot" has a text of its
// own in topics() but no line here.
std::string generalHelp()
{
    std::string out;
    for (const char *topic : {"getstring", "getvalue", "setvalue", "watchdog", "gpio", "i2c", "cm",
                              "led", "vcpcomport", "vcprtc", "vcpwakeup", "vcppowermgmt"})
        out += put(std::string("Usage: vornapiapp -h ") + topic);
    // The leading newline leaves an empty line after the topic list, and the final one leaves an
    // empty line at the end of the output. The space before it belongs to the expected text too.
    return out + put("\nThe log files will be in /var/log/vornapi.log and /var/log/vornapiapp.log \n");
}

// One help topic: the word given after -h and the complete standard output expected for it.
struct Topic {
    std::string word;
    std::string text;
};

// Returns every topic that has its own help text. Each one is run separately, so the order of the
// entries is free, while the order of the blocks inside a text is not. To add a topic to the tool,
// add an entry here, and a line in generalHelp() if the general help names it.
std::vector<Topic> topics()
{
    // This heading is shared by getstring, getvalue and setvalue, so a change to it affects all
    // three texts.
    const std::string hwmon = put("There are ids used in HW monitor:");
    std::vector<Topic> t;
    // The usage text carries its own newline and put() adds another, which leaves an empty line
    // between the usage and the heading. The next two topics do the same; the later ones built
    // with commands() go straight on to their heading.
    t.push_back({"getstring",
                 put("Usage: sudo vornapiapp getstring <id>\n") + hwmon +
                     values({{0, "EAPI_ID_BOARD_MANUFACTURER_STR"},
                             {1, "EAPI_ID_BOARD_NAME_STR"},
                             {2, "EAPI_ID_BOARD_REVISION_STR"},
                             {3, "EAPI_ID_BOARD_SERIAL_STR"},
                             {4, "EAPI_ID_BOARD_BIOS_REVISION_STR"},
                             {5, "EAPI_ID_BOARD_HW_REVISION_STR"},
                             {6, "EAPI_ID_BOARD_PLATFORM_TYPE_STR"}})});
    // These are the ids that BoardInfo.EveryValueId writes in hex: 65536 is 0x10000, 131072 is
    // 0x20000, 135172 is 0x21004 and 659456 is 0xA1000. The voltage ids from 135172 to 135196 go
    // up in steps of 4. Id 5, which that test also tries, is not listed, and the library reports
    // it as unrecognised.
    t.push_back({"getvalue",
                 put("Usage: sudo vornapiapp getvalue <id>\n") + hwmon +
                     values({{0, "EAPI_ID_GET_EAPI_SPEC_VERSION"},
                             {1, "EAPI_ID_BOARD_BOOT_COUNTER_VAL"},
                             {2, "EAPI_ID_BOARD_RUNNING_TIME_METER_VAL"},
                             {3, "EAPI_ID_BOARD_PNPID_VAL"},
                             {4, "EAPI_ID_BOARD_PLATFORM_REV_VAL"},
                             {65536, "EAPI_ID_BOARD_DRIVER_VERSION_VAL"},
                             {65537, "EAPI_ID_BOARD_LIB_VERSION_VAL"},
                             {131072, "EAPI_ID_HWMON_CPU_TEMP"},
                             {131073, "EAPI_ID_HWMON_CHIPSET_TEMP"},
                             {131074, "EAPI_ID_HWMON_SYSTEM_TEMP"},
                             {135172, "EAPI_ID_HWMON_VOLTAGE_VCORE"},
                             {135176, "EAPI_ID_HWMON_VOLTAGE_2V5"},
                             {135180, "EAPI_ID_HWMON_VOLTAGE_3V3"},
                             {135184, "EAPI_ID_HWMON_VOLTAGE_VBAT"},
                             {135188, "EAPI_ID_HWMON_VOLTAGE_5V"},
                             {135192, "EAPI_ID_HWMON_VOLTAGE_5VSB"},
                             {135196, "EAPI_ID_HWMON_VOLTAGE_12V"},
                             {139264, "EAPI_ID_HWMON_FAN_CPU"},
                             {139265, "EAPI_ID_HWMON_FAN_SYSTEM"},
                             {659456, "VORN_ID_HWMON_VOLTAGE_VTT"},
                             {659457, "VORN_ID_HWMON_VOLTAGE_DCIN"},
                             {667648, "VORN_ID_HWMON_CURRENT_SYSTEM"}})});
    // The two rows are written out by hand because values() ends the line right after the name and
    // has no place for the unit. Only the two fan ids are offered here, out of the longer getvalue
    // list.
    t.push_back({"setvalue", put("Usage: sudo vornapiapp setvalue <id> <value>\n") + hwmon +
                                 "  139264, EAPI_ID_HWMON_FAN_CPU; the unit of the value: RPM\n"
                                 "  139265, EAPI_ID_HWMON_FAN_SYSTEM; the unit of the value: RPM\n"});
    // The start row is one command line although its description is split over three literals
    // here; the compiler joins them without adding anything, so the spaces at their ends count.
    // The last one ends in a space that has to stay.
    t.push_back({"watchdog",
                 put("Usage: sudo vornapiapp watchdog <command> [<args>]\n") +
                     put("There are commands used in Watchdog Timer:") +
                     commands(17, {{"getcap", "Get the capability of the Watchdog Timer"},
                                   {"start x y z t",
                                    "Start the Watchdog Timer with x:Delay ms., y:Event Timeout ms., "
                                    "and z:Reset Timeout ms. In every t ms., the trigger will be "
                                    "generated. "}})});
    // Width 22 leaves one space after the longest syntax, "setdirection <id> x y" with 21
    // characters. The id lines are free text because they give ranges and examples, not number and
    // name pairs. A bank covers 32 pins, so the 96 single ids from 0 to 95 make up the three banks
    // 65536 to 65538.
    t.push_back({"gpio",
                 put("Usage: sudo vornapiapp gpio <command> <id> [<args>]\n") +
                     put("There are commands used in GPIO:") +
                     commands(22, {{"getcap <id>", "Get the capability of <id>"},
                                   {"getdirection <id> x", "Get direction of <id> with bit mask x"},
                                   {"getlevel <id> x", "Get level of <id> with bit mask x"},
                                   {"setdirection <id> x y",
                                    "Set direction y on <id> with bit mask x, which y=0 means output "
                                    "and y=1 means input"},
                                   {"setlevel <id> x y",
                                    "Set level y on <id> with bit mask x, which y=0 means low and y=1 "
                                    "means high"}}) +
                     puts({"There are <id> used in GPIO:",
                           "  0-95, single port addressing; EX. sudo vornapiapp gpio getcap 0 ",
                           "  65536, bank addressing(GPIOs 0-31); EX. sudo vornapiapp gpio getcap 65536 ",
                           "  65537, bank addressing(GPIOs 32-63) ",
                           "  65538, bank addressing(GPIOs 64-95) "})});
    // Two notes about the values of y stand directly below setoccupied, so the command table is
    // cut in two around them. Both parts must use the same width, or the descriptions would no
    // longer line up across the notes.
    t.push_back({"led",
                 put("Usage: sudo vornapiapp led <command> [<args>]\n") +
                     put("There are commands used in LED:") +
                     commands(17, {{"getnumberofleds", "Get the number of the LEDs"},
                                   {"getcap", "Get the capability of the LEDs"},
                                   {"setoccupied x y", "Set the occupied flag y on LED x"}}) +
                     puts({"    If y=0, the system will not occupy the control of LED x.",
                           "    If y=1, the system will occupy the the control of LED x."}) +
                     commands(17, {{"turnon x y", "Turn LED x on with the color y"},
                                   {"turnoff x", "Turn LED x off"}})});
    // The set syntax is 65 characters long, so width 69 pads it with 4 spaces and the short "get
    // <id>" with 61. After the commands, each placeholder of that syntax gets its own block, in
    // the order in which the words are typed. Fields with named values use values(), plain ranges
    // use puts(). Days of the week count from 0 for Sunday here, unlike in the vcprtc text.
    t.push_back({"systemboot",
                 put("Usage: sudo vornapiapp systemboot <command> <id> [<args>]\n") +
                     put("There are commands used in System Boot:") +
                     commands(69, {{"get <id>", "Get the information of the System Boot <id>"},
                                   {"set <id> <freq> <dayofmonth> <dayofweek> <hour> <minute> <second>",
                                    "Set the information of the System Boot <id>"}}) +
                     put("There are <id> used in System Boot:") +
                     values({{0, "VORN_ID_SYSTEM_BOOT_BOOTUP"},
                             {1, "VORN_ID_SYSTEM_BOOT_SHUTDOWN"},
                             {2, "VORN_ID_SYSTEM_BOOT_SLEEP"},
                             {3, "VORN_ID_SYSTEM_BOOT_RESTART"}}) +
                     put("There are <freq> used in System Boot:") +
                     values({{0, "VORN_SYSTEM_BOOT_DISABLE_FREQUENCY"},
                             {1, "VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_DAILY"},
                             {2, "VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_WEEKLY"},
                             {3, "VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY"}}) +
                     puts({"There are <dayofmonth> used in System Boot:",
                           "  1-31, which means 1st, 2nd, ..., or 31th of month",
                           "There are <dayofweek> used in System Boot:"}) +
                     values({{0, "VORN_SYSTEM_BOOT_WEEKLY_SUNDAY"},
                             {1, "VORN_SYSTEM_BOOT_WEEKLY_MONDAY"},
                             {2, "VORN_SYSTEM_BOOT_WEEKLY_TUESDAY"},
                             {3, "VORN_SYSTEM_BOOT_WEEKLY_WEDNESDAY"},
                             {4, "VORN_SYSTEM_BOOT_WEEKLY_THURSDAY"},
                             {5, "VORN_SYSTEM_BOOT_WEEKLY_FRIDAY"},
                             {6, "VORN_SYSTEM_BOOT_WEEKLY_SATURDAY"}}) +
                     puts({"There are <hour> used in System Boot:", "  0-23, according to 24-hour clock",
                           "There are <minute> used in System Boot:",
                           "  0-59, the unit of the value: minute",
                           "There are <second> used in System Boot:",
                           "  0-59, the unit of the value: second"})});
    // The longest syntaxes have 29 characters, for example "getadvancedsignalinfo <index>", so
    // width 30 still leaves one space before the tab. A new command with a syntax of 30 or more
    // would lose that gap or break the column, and the width would have to grow for all rows, as
    // in the tool. Long descriptions are split only in this source and are printed as one line.
    t.push_back({"cm",
                 put("Usage: sudo vornapiapp cm <command> [<args>]\n") +
                     put("There are commands used in connectivity management:") +
                     commands(
                         30,
                         {{"getmodeminfo", "Get the <index> and other information of the modems."},
                          {"getnumberofmodems", "Get the number of the modems."},
                          {"startnetwork <index>", "Start the network connectivity of modem with <index>."},
                          {"stopnetwork <index>", "Stop the network connectivity of modem with <index>."},
                          {"poweron <index>", "Power on modem with <index>."},
                          {"poweroff <index>", "Power off modem with <index>."},
                          {"restart <index>", "Power off and power on modem with <index>."},
                          {"getattachedstatus <index>", "Get the attached status of modem with <index>."},
                          {"getstatus <index>", "Get the status of the network connection and the info. "
                                                "of IP of modem with <index>."},
                          {"switchsim <index> x", "Switch to the SIM slot x on modem with <index>."},
                          {"unlockpin <index> x", "Unlock the SIM of modem with <index> by the PIN code x."},
                          {"setflightmode <index> x", "Turn on or turn off the flight mode of modem with "
                                                      "<index>. x=0 for OFF; x=1 for ON."},
                          {"setapn x", "Set APN to x."},
                          {"setuser x", "Set the user name to x."},
                          {"setpassword x", "Set the password to x."},
                          {"setiptype x", "Set the IP type to x. x=0 for IPv4; x=1 for IPv6; x=2 for "
                                          "IPv4/IPv6."},
                          {"getprofile", "Get the profile."},
                          {"resetprofile", "Set the profile to the default value."},
                          {"setkeepalive x", "Enable or disable the keep alive feature; x=1 for enable; "
                                             "x=0 for disable."},
                          {"getkeepalivestatus", "Get the status of the keep alive feature."},
                          {"checkcarrier <index>", "Get the info. of the carrier on modem with <index>."},
                          {"switchcarrier <index> x y", "Switch to the carrier with MCC x and MNC y on "
                                                        "modem with <index>."},
                          {"geticcid <index>", "Get ICCID of modem with <index>."},
                          {"getimsi <index>", "Get IMSI of modem with <index>."},
                          {"getsignalstrength <index>", "Get the percentage of the signal strength of "
                                                        "modem with <index>."},
                          {"getcelllocationinfo <index>", "Get the cell location info of modem with <index>."},
                          {"getadvancedsignalinfo <index>", "Get the signal strength of the different "
                                                            "measurement of modem with <index>."},
                          {"setfailover x", "Enable or disable the failover feature; x=1 for enable; x=0 "
                                            "for disable."},
                          {"getfailoverstatus", "Get the status of the failover feature."},
                          {"setfailovergroup x1 x2 ... xn", "Set the failover group x1, x2, .., xn on the "
                                                            "failover feature."},
                          {"getfailovergroup", "Get the failover group of the failover feature."},
                          {"cleanfailovergroup", "Clean the failover group on the failover feature."}})});
    // This topic has no command table: each command is a numbered section with its syntax,
    // purpose, an example and an explanation. A "\n" at the end of an entry makes the empty line
    // between sections, and the one on the last entry leaves an empty line at the end of the whole
    // text. The raw commands take a count that is one higher than the number of bytes, so 0x22
    // stands for 0x21 bytes, while readtransfer and writetransfer take the plain count.
    t.push_back(
        {"i2c",
         puts({"Usage: sudo vornapiapp i2c <command> <i2c bus id> [<args>]\n",
               "There are commands used in I2C:\n",
               "1. getbuscap <i2c bus id>", "  Gets the capabilities of the selected I2C bus.",
               "  EX. sudo vornapiapp i2c getbuscap 0x03",
               "  The above example means to get the capabilities of the I2C bus 0x03.\n",
               "2. probedevice <i2c bus id> <address>", "  Probes I2C address to test I2C device present.",
               "  EX. sudo vornapiapp i2c probedevice 0x03 0x10",
               "  The above example means to probe I2C address 0x10 to test I2C bus 0x03.\n",
               "3. readtransfer <i2c bus id> <address> <i2c command/offset> <byte count to read>",
               "  Reads from a specific register in the selected I2C device.",
               "  EX. sudo vornapiapp i2c readtransfer 0x03 0x10 0x03 0x21",
               "  The above example means to read 0x21 bytes from 0x03 command/offset in the I2C bus "
               "0x03 with address 0x10.\n",
               "4. writetransfer <i2c bus id> <address> <i2c command/offset> <write data> <byte count to "
               "write>",
               "  Writes to a specific register in the selected I2C device.",
               "  EX. sudo vornapiapp i2c writetransfer 0x03 0x10 0x03 0x03 0x01",
               "  The above example means to write the 1-byte data 0x03 from 0x03 command/offset in the "
               "I2C bus 0x03 with address 0x10.\n",
               "5. readraw <i2c bus id> <address> <number of bytes to read plus 1>",
               "  Universal function for read operations to the I2C bus.",
               "  EX. sudo vornapiapp i2c readraw 0x03 0x10 0x22",
               "  The above example means to read 0x21 bytes in the I2C bus 0x03 with address 0x10.\n",
               "6. writeraw <i2c bus id> <address> <write data> <number of bytes to write plus 1>",
               "  Universal function for write operations to the I2C bus.",
               "  EX. sudo vornapiapp i2c writeraw 0x03 0x10 0x03 0x02",
               "  The above example means to write the 1-byte data 0x03 in the I2C bus 0x03 with address "
               "0x10.\n",
               "7. writereadraw <i2c bus id> <address> <write data> <number of bytes to write plus 1> "
               "<number of bytes to read plus 1>",
               "  Universal function for read and write operations to the I2C bus.",
               "  EX. sudo vornapiapp i2c writereadraw 0x03 0x10 0x03 0x02 0x22",
               "  The above example means to write the 1-byte data 0x03 and reads 0x21 bytes, in the "
               "I2C bus 0x03 with address 0x10.\n"})});
    // The day of the week comes last in the set syntax and counts from 1 for Monday to 7 for
    // Sunday. In the systemboot text it stands before the hour and counts from 0 for Sunday, so
    // the two blocks cannot be shared. The syntax has 68 characters, one less than the width.
    t.push_back({"vcprtc",
                 put("Usage: sudo vornapiapp vcprtc <command> [<args>]\n") +
                     put("There are commands used in VCP RTC:") +
                     commands(69, {{"get", "Get the RTC of the VCP."},
                                   {"set <year> <month> <dayofmonth> <hour> <minute> <second> <dayofweek>",
                                    "Set the RTC of the VCP."}}) +
                     puts({"There are <year> used in VCP RTC:", "  2000-2099, the unit of the value: A.D.",
                           "There are <month> used in VCP RTC:", "  1-12, which means Jan., Feb., ..., or Dec.",
                           "There are <dayofmonth> used in VCP RTC:",
                           "  1-31, which means 1st, 2nd, ..., or 31th of month",
                           "There are <hour> used in VCP RTC:", "  0-23, according to 24-hour clock",
                           "There are <minute> used in VCP RTC:", "  0-59, the unit of the value: minute",
                           "There are <second> used in VCP RTC:", "  0-59, the unit of the value: second",
                           "There are <dayofweek> used in VCP RTC:",
                           "  1-7, which means Monday, Tuesday, ..., or Sunday"})});
    // Each wakeup type is a single bit, from 1 up to 256, so the values double from row to row and
    // do not count up by one. Width 22 leaves one space after "disable <wakeup type>", the longest
    // syntax.
    t.push_back({"vcpwakeup",
                 put("Usage: sudo vornapiapp vcpwakeup <command> [<args>]\n") +
                     put("There are commands used in VCP Wakeup:") +
                     commands(22, {{"getenabledwakeuptype", "Get the enabled wakeup types."},
                                   {"getlastwakeupsource", "Get the last wakeup source."},
                                   {"enable <wakeup type>", "Enable the wakeup type."},
                                   {"disable <wakeup type>", "Disable the wakeup type."}}) +
                     put("There are <wakeup type> used in the operation:") +
                     values({{1, "VCP_WAKEUP_TYPE_DI0"},
                             {2, "VCP_WAKEUP_TYPE_DI1"},
                             {4, "VCP_WAKEUP_TYPE_DI2"},
                             {8, "VCP_WAKEUP_TYPE_DI3"},
                             {16, "VCP_WAKEUP_TYPE_IGNITION_OFF"},
                             {32, "VCP_WAKEUP_TYPE_IGNITION_ON"},
                             {64, "VCP_WAKEUP_TYPE_GSENSOR"},
                             {128, "VCP_WAKEUP_TYPE_LTE"},
                             {256, "VCP_WAKEUP_TYPE_PMIC"}})});
    // For mode and baud rate the value is the number in the name, such as 232 or 9600. The other
    // fields take an index that starts at 0, so 8 data bits are chosen with 1 and one stop bit
    // also with 1. The init syntax, split over two literals, is 81 characters long and gets 4
    // spaces of padding at width 85; the shorter commands are padded to the same column.
    t.push_back(
        {"vcpcomport",
         put("Usage: sudo vornapiapp vcpcomport <command> <com port id> [<args>]\n") +
             put("There are commands used in VCP Com Port:") +
             commands(85, {{"enable <com port id>", "Enable the selected com port."},
                           {"disable <com port id>", "Disable the selected com port."},
                           {"read <com port id> <byte count to read>", "Read from the selected com port."},
                           {"write <com port id> <write data> <byte count to write>",
                            "Write to the selected com port."},
                           {"init <com port id> <mode> <baudrate> <parity> <datawidth> <stopbit> "
                            "<flowcontrol>",
                            "Initialize the selected com port."}}) +
             put("There are <mode> used in the operation:") +
             values({{232, "VCP_COM_PORT_MODE_RS232"}, {422, "VCP_COM_PORT_MODE_RS422"},
                     {485, "VCP_COM_PORT_MODE_RS485"}}) +
             put("There are <baudrate> used in the operation:") +
             values({{2400, "VCP_COM_PORT_BAUD_RATE_2400"},
                     {4800, "VCP_COM_PORT_BAUD_RATE_4800"},
                     {9600, "VCP_COM_PORT_BAUD_RATE_9600"},
                     {19200, "VCP_COM_PORT_BAUD_RATE_19200"},
                     {38400, "VCP_COM_PORT_BAUD_RATE_38400"},
                     {57600, "VCP_COM_PORT_BAUD_RATE_57600"},
                     {115200, "VCP_COM_PORT_BAUD_RATE_115200"}}) +
             put("There are <parity> used in the operation:") +
             values({{0, "VCP_COM_PORT_PARITY_NONE"}, {1, "VCP_COM_PORT_PARITY_EVEN"},
                     {2, "VCP_COM_PORT_PARITY_ODD"}}) +
             put("There are <datawidth> used in the operation:") +
             values({{0, "VCP_COM_PORT_DATA_7_BIT"}, {1, "VCP_COM_PORT_DATA_8_BIT"},
                     {2, "VCP_COM_PORT_DATA_9_BIT"}}) +
             put("There are <stopbit> used in the operation:") +
             values({{0, "VCP_COM_PORT_STOP_0_5_BIT"}, {1, "VCP_COM_PORT_STOP_1_BIT"},
                     {2, "VCP_COM_PORT_STOP_1_5_BIT"}, {3, "VCP_COM_PORT_STOP_2_BIT"}}) +
             put("There are <flowcontrol> used in the operation:") +
             values({{0, "VCP_COM_PORT_FLOW_CONTROL_DISABLED"}, {1, "VCP_COM_PORT_FLOW_CONTROL_ENABLED"}})});
    // The longest syntax, "seteventdelay <event type> x", has 28 characters, so width 30 leaves
    // two spaces before the tab. The event types start at 1, not at 0.
    t.push_back({"vcppowermgmt",
                 put("Usage: sudo vornapiapp vcppowermgmt <command> [<args>]\n") +
                     put("There are commands used in VCP Power Management:") +
                     commands(30, {{"setlbpthreshold x",
                                    "Set the voltage x of the threshold of the low battery protection."},
                                   {"getlbpthreshold",
                                    "Get the voltage of the threshold of the low battery protection."},
                                   {"seteventdelay <event type> x", "Set x seconds of the delay on <event type>."},
                                   {"geteventdelay <event type>", "Get seconds of the delay on <event type>."}}) +
                     put("There are <event type> used in the operation:") +
                     values({{1, "VCP_POWER_MGMT_EVENT_POWER_ON"}, {2, "VCP_POWER_MGMT_EVENT_POWER_OFF"}})});
    return t;
}

// An unknown topic is not an error for the tool: it prints the general help and still exits with
// 0.
TEST(Help, GeneralHelpForNoTopicAndForUnknownTopics)
{
    ASSERT_TRUE(onBoard()) << "run this test with vornsim";
    // Only the first list names its type, since the braces after it have none of their own to
    // deduce from. "vcpsensor" is a real command word without a help topic, and "GPIO" shows that
    // topics are matched by case: only the lower-case word has its own text.
    for (const std::vector<std::string> &words :
         {std::vector<std::string>{"-h"}, {"-h", "vcpsensor"}, {"-h", "nosuch"}, {"-h", "GPIO"}}) {
        RunResult r = app(words);
        // The last word labels a failure: the topic, or "-h" itself when no topic was given.
        EXPECT_EQ(r.status, 0) << words.back();
        EXPECT_EQ(r.out, generalHelp()) << words.back();
    }
    // Asking for help must not start the logs or touch the settings. Both files are looked for
    // once, after all four runs.
    EXPECT_FALSE(exists(kSettingFile));
    EXPECT_FALSE(exists(kAppLog));
}

TEST(Help, EveryTopicByteForByte)
{
    ASSERT_TRUE(onBoard()) << "run this test with vornsim";
    // One run per topic, with checks that are not fatal, so a wrong text is reported under its
    // word and the remaining topics are still tested.
    for (const Topic &t : topics()) {
        RunResult r = app({"-h", t.word});
        EXPECT_EQ(r.status, 0) << t.word;
        EXPECT_EQ(r.out, t.text) << t.word;
        // Checked separately because the two streams are collected apart: a warning on standard
        // error would not show up in the comparison of the help text.
        EXPECT_EQ(r.err, "") << t.word;
    }
    EXPECT_FALSE(exists(kSettingFile));
    EXPECT_FALSE(exists(kAppLog));
}

}  // namespace
