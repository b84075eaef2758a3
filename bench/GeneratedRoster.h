#pragma once
// A roster as a payroll office keeps one, generated for the pay run's
// benchmarks: 20 columns (an id, a name, a department and a location
// carried, then the 16 inputs a roster may give), the amounts varied as a
// real week varies them. Written a chunk at a time, so that making it costs
// no more memory than a chunk.

#include <fstream>
#include <string>

inline std::size_t WriteGeneratedRoster(const std::string& path, long rows) {
    static const char* const Departments[] = {"Shop",    "Office",  "Sales",      "Warehouse",
                                              "Drivers", "Kitchen", "Front desk", "Repairs"};
    static const char* const Locations[] = {"North", "South", "East", "West", "Downtown"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string text =
        "Id,Name,Department,Location,StraightHours,OvertimeHours,HolidayHours,"
        "VacationSickHours,HourlyRate,ShiftDifferential,FilingStatus,Allowances,"
        "NonTaxableDollars,NonTaxablePercent,StateTaxPercent,LocalTaxPercent,"
        "TaxableDeductions,OtherPay,DoubleTimeHours,HolidayHoursWorked\n";
    std::size_t bytes = 0;
    for (long row = 0; row < rows; ++row) {
        const std::string cents = std::to_string(row % 100 + 100).substr(1);
        text += std::to_string(100000 + row) + ",\"Employee " + std::to_string(row) + ", J.\"," +
                Departments[row % 8] + "," + Locations[row % 5] + "," +
                std::to_string(32 + row % 9) + "." + cents.substr(0, 1) + "," +
                std::to_string(row % 7) + "," + std::to_string(row % 3 * 8) + "," +
                std::to_string(row % 13 == 0 ? 8 : 0) + "," + std::to_string(11 + row % 29) + "." +
                cents + "," + std::to_string(row % 11) + "," + std::to_string(1 + row % 2) + "," +
                std::to_string(row % 5) + "," + std::to_string(row % 40) + ".50," +
                std::to_string(row % 4) + ",5.75,1.25," + std::to_string(row % 30) + "," +
                std::to_string(row % 17 == 0 ? 50 : 0) + "," + std::to_string(row % 2) + "," +
                std::to_string(row % 3 == 0 ? 4 : 0) + "\n";
        if (text.size() > (1 << 16)) {
            out << text;
            bytes += text.size();
            text.clear();
        }
    }
    out << text;
    return bytes + text.size();
}
