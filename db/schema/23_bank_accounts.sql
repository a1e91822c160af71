/* Indexes the monthly files need as the year grows.
   The budget allotments of one action (programme, organ, function, sub-function, project or
   activity): the budget-change file sums, for every action and entry of the month, the
   appropriation and the changes of the action's allotments; without it each of those sums reads
   every allotment of the entity, and the file's time grows with the square of the year's size. */
CREATE INDEX IDX_DESDIS_ACAO ON DESDIS (PROGRAMA, PROJATIV);

/* The price surveys of one bid: the files of the bids (ABL, ARP, DSI) join each bid to its
   surveys by NUMLIC; without it the engine reads every quotation of the year for each bid. */
CREATE INDEX IDX_CADORC_NUMLIC ON CADORC (NUMLIC);
