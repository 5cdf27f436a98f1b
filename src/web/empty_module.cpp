// A module that only opens the page, for measuring the page's own start-up (make bench): the page
// is drawn (no windows), and the module returns.
#include "page_bridge.h"

int main()
{
    web::pageStart("{\"windows\":[]}");
    return 0;
}
