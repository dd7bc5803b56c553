// The horizontal bar chart of every class's percentage. Loaded apart from the
// page's script, since it is only needed once there is a result.
import { ResponsiveBar } from '@nivo/bar';

export default function BarChart({ rows, colours, marginLeft }) {
  const data = rows.map(([name, percentage], index) => ({ name, percentage, colour: colours[index] ?? '#bdbdbd' })).reverse();
  return (
    <ResponsiveBar
      data={data}
      keys={['percentage']}
      indexBy="name"
      layout="horizontal"
      padding={0.3}
      margin={{ top: 4, right: 8, bottom: 4, left: marginLeft }}
      colors={({ data: bar }) => bar.colour}
      axisTop={null}
      axisRight={null}
      axisBottom={null}
      axisLeft={{ tickSize: 0, tickPadding: 6 }}
      enableGridY={false}
      labelTextColor="#212121"
      labelSkipWidth={16}
      isInteractive={false}
      motionConfig={{ stiffness: 90, damping: 15 }}
      role="img"
      ariaLabel="Percentage of every class"
    />
  );
}
